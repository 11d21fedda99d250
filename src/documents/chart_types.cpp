/*
 * Holds the table of chart types and looks them up by number. Each entry joins a name, the number
 * that identifies the type and the drawing used for it. There are far fewer drawings than types,
 * so many entries share one, and what sets such types apart is lost in the drawing. The lookup
 * hands out pointers into the table, which is built once and never changed.
 */
#include "documents/chart_types.h"

namespace talvs::documents {

// The table is built at the first call and lives until the program ends, so references and
// pointers to its entries can be kept.
const std::vector<ChartType>& chartTypes()
{
    using enum Drawing;
    // Entries are ordered by name, not by number, which is why the lookup cannot use a binary
    // search. Variants in depth or shape fall back to the flat drawing: 3DColumn, ConeCol and
    // CylinderCol are all drawn as Column. Types without a drawing of their own take another:
    // bubbles use Scatter, the stock types Line and the surfaces Area.
    static const std::vector<ChartType> types{
        {"3DArea", -4098, Area},
        {"3DAreaStacked", 78, AreaStacked},
        {"3DAreaStacked100", 79, AreaStacked100},
        {"3DBarClustered", 60, Bar},
        {"3DBarStacked", 61, BarStacked},
        {"3DBarStacked100", 62, BarStacked100},
        {"3DColumn", -4100, Column},
        {"3DColumnClustered", 54, Column},
        {"3DColumnStacked", 55, ColumnStacked},
        {"3DColumnStacked100", 56, ColumnStacked100},
        {"3DLine", -4101, Line},
        {"3DPie", -4102, Pie},
        {"3DPieExploded", 70, Pie},
        {"Area", 1, Area},
        {"AreaStacked", 76, AreaStacked},
        {"AreaStacked100", 77, AreaStacked100},
        {"BarClustered", 57, Bar},
        {"BarOfPie", 71, Pie},
        {"BarStacked", 58, BarStacked},
        {"BarStacked100", 59, BarStacked100},
        {"Bubble", 15, Scatter},
        {"Bubble3DEffect", 87, Scatter},
        {"ColumnClustered", 51, Column},
        {"ColumnStacked", 52, ColumnStacked},
        {"ColumnStacked100", 53, ColumnStacked100},
        {"ConeBarClustered", 102, Bar},
        {"ConeBarStacked", 103, BarStacked},
        {"ConeBarStacked100", 104, BarStacked100},
        {"ConeCol", 105, Column},
        {"ConeColClustered", 99, Column},
        {"ConeColStacked", 100, ColumnStacked},
        {"ConeColStacked100", 101, ColumnStacked100},
        {"CylinderBarClustered", 95, Bar},
        {"CylinderBarStacked", 96, BarStacked},
        {"CylinderBarStacked100", 97, BarStacked100},
        {"CylinderCol", 98, Column},
        {"CylinderColClustered", 92, Column},
        {"CylinderColStacked", 93, ColumnStacked},
        {"CylinderColStacked100", 94, ColumnStacked100},
        {"Doughnut", -4120, Doughnut},
        {"DoughnutExploded", 80, Doughnut},
        {"Line", 4, Line},
        {"LineMarkers", 65, Line},
        {"LineMarkersStacked", 66, LineStacked},
        {"LineMarkersStacked100", 67, LineStacked100},
        {"LineStacked", 63, LineStacked},
        {"LineStacked100", 64, LineStacked100},
        {"Pie", 5, Pie},
        {"PieExploded", 69, Pie},
        {"PieOfPie", 68, Pie},
        {"PyramidBarClustered", 109, Bar},
        {"PyramidBarStacked", 110, BarStacked},
        {"PyramidBarStacked100", 111, BarStacked100},
        {"PyramidCol", 112, Column},
        {"PyramidColClustered", 106, Column},
        {"PyramidColStacked", 107, ColumnStacked},
        {"PyramidColStacked100", 108, ColumnStacked100},
        {"Radar", -4151, Radar},
        {"RadarFilled", 82, RadarFilled},
        {"RadarMarkers", 81, RadarMarkers},
        {"StockHLC", 88, Line},
        {"StockOHLC", 89, Line},
        {"StockVHLC", 90, Line},
        {"StockVOHLC", 91, Line},
        {"Surface", 83, Area},
        {"SurfaceTopView", 85, Area},
        {"SurfaceTopViewWireframe", 86, Area},
        {"SurfaceWireframe", 84, Area},
        {"XYScatter", -4169, Scatter},
        {"XYScatterLines", 74, ScatterLines},
        {"XYScatterLinesNoMarkers", 75, ScatterLinesNoMarkers},
        {"XYScatterSmooth", 72, ScatterSmooth},
        {"XYScatterSmoothNoMarkers", 73, ScatterSmoothNoMarkers},
    };
    return types;
}

// For example, -4100 gives the entry 3DColumn, drawn as Column. Numbers may be negative, so the
// sign cannot serve to mean "none".
const ChartType* chartTypeOf(int number)
{
    // Has to loop by reference: the address of a copy would be invalid after the return. Should a
    // number ever be listed twice, the first entry wins.
    for (const ChartType& type : chartTypes()) {
        if (type.number == number)
            return &type;
    }
    // Reached for a number that is not in the table, such as 0, so callers have to test the result
    // before using it.
    return nullptr;
}

} // namespace talvs::documents
