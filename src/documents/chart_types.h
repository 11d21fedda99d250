#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace talvs::documents {

/// How a worksheet's chart is drawn; the writer draws every type of the list as one of these.
enum class Drawing {
    Area,
    AreaStacked,
    AreaStacked100,
    Bar,
    BarStacked,
    BarStacked100,
    Column,
    ColumnStacked,
    ColumnStacked100,
    Doughnut,
    Line,
    LineStacked,
    LineStacked100,
    Pie,
    Scatter,
    ScatterLines,
    ScatterLinesNoMarkers,
    ScatterSmooth,
    ScatterSmoothNoMarkers,
    Radar,
    RadarMarkers,
    RadarFilled,
};

/// A member of the spreadsheet's list of chart types: its name, its number, which chart files store, and what it is
/// drawn as. 3-D, cone, cylinder and pyramid shapes are drawn as the flat bar or column of the same stacking, the pie
/// variants as a pie, bubbles as a scatter, stock charts as lines and surfaces as areas.
struct ChartType {
    std::string_view name;
    int number;
    Drawing drawing;
};

/// The 73 types, in alphabetical order of their names.
const std::vector<ChartType>& chartTypes();
/// Null for a number that is not on the list.
const ChartType* chartTypeOf(int number);

/// Area, the type of a new chart.
constexpr int defaultChartType = 1;

} // namespace talvs::documents
