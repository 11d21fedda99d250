# Margin and profit of each client over the posted timecard lines of the period (sdate to fdate, by the day each line
# was made), of the client `cust` or of all when it is blank. A line counts when its pay code, padded to three
# characters, is one of the three-character slots of `grsale`: a whole slot, never a part of two.
# The profit takes off the overhead share of billing (addbperc) and the payroll taxes' share of pay (addperc).
opyquery1 = "number AS client, max(c_name) AS name, sum(units * billrate) - sum(units * payrate) AS margin, sum(units * billrate) * (1 - addbperc) - sum(units * payrate) * (1 + addperc) AS profit"
opyquery2 = "number"
opyquery3 = "number"
opyquery4 = "postempt"
opyquery5 = "not empty(transcode) and batchdate >= sdate and batchdate <= fdate and (empty(alltrim(cust)) or alltrim(number) = alltrim(cust)) and inlist(padr(transcode, 3), substr(grsale, 1, 3), substr(grsale, 4, 3), substr(grsale, 7, 3), substr(grsale, 10, 3), substr(grsale, 13, 3), substr(grsale, 16, 3), substr(grsale, 19, 3), substr(grsale, 22, 3), substr(grsale, 25, 3), substr(grsale, 28, 3), substr(grsale, 31, 3), substr(grsale, 34, 3))"
opyquery6 = ""
opyquery7 = "gmgp"
opyquery8 = 0
opyquery9 = false
opyquery0 = false
