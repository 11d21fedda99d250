opyquery1 = "emp_number, emp_name"
opyquery4 = "premploy"
opyquery5 = "emp_status = \"A\""
opyquery7 = "people"
opyquery8 = 10
opyquery9 = true
opyquery0 = true
