#include "Show.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

std::string show(double value)
{
    char buffer[32] = {};
    std::to_chars(std::begin(buffer), std::end(buffer), value);
    const std::string text = buffer;
    return text.find_first_not_of("-0123456789") == std::string::npos ? text + ".0" : text;
}

std::string show(int value)
{
    return std::to_string(value);
}

Lines show(const util::Parameterized& parameters)
{
    Lines lines;
    for (const auto& key : parameters.keysAsSet()) {
        std::string& line = lines.emplace_back(key + " = ");
        if (int value = 0; parameters.getParameter(key, &value)) {
            line += show(value);
        }
        if (double value = 0; parameters.getParameter(key, &value)) {
            line += show(value);
        }
    }
    return lines;
}

namespace {

std::ostream& operator<<(std::ostream& text, const geom::PointNd<2>& point)
{
    return text << '(' << point[0] << ", " << point[1] << ')';
}

} // namespace

Lines show(const exchange::CurveList& curves)
{
    const double degree = std::acos(-1) / 180;
    Lines lines;
    for (const auto& curve : curves) {
        std::ostringstream text;
        if (const auto* arc = dynamic_cast<const geom::Arc2Impl*>(curve.get())) {
            text << "arc " << arc->centre() << " radius " << arc->radius() << " from "
                 << arc->startAngle() / degree << " to " << arc->endAngle() / degree;
        } else {
            text << "line " << curve->startPoint() << ' ' << curve->endPoint();
        }
        lines.push_back(text.str());
    }
    return lines;
}

Lines without(Lines parameters, const Lines& keys)
{
    const auto unwanted = [&](const std::string& line) {
        return std::count(keys.begin(), keys.end(), line.substr(0, line.find(" = "))) > 0;
    };
    parameters.erase(std::remove_if(parameters.begin(), parameters.end(), unwanted),
                     parameters.end());
    return parameters;
}
