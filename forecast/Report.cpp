/*
 * Turns a finished forecast, held as JSON, into text for the terminal or an HTML page. Table walks
 * AllFigures() row by row, looking up each document's numbers by the figure's key but the
 * comparison by its position, so a comparison that isn't empty must list its entries in the same
 * order as AllFigures(). ReportPage does no layout: it escapes the texts and puts them at the
 * marks in the template. The JSON is read through const access, so the keys used here must be
 * present.
 */
#include "forecast/Report.h"

#include <cstdio>

#include "forecast/Figures.h"

namespace forecast {
namespace {

using Json = nlohmann::ordered_json;

std::string Fixed(double x, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, x);
    return text;
}

std::string Pad(const std::string& text, size_t width, bool right) {
    // Widths count characters, not bytes (the table has "–" and "×" in it).
    size_t shown = 0;
    // In UTF-8 every byte after a character's first has the form 10xxxxxx and is skipped, so the
    // three bytes of "–" count as one.
    for (unsigned char c : text) shown += (c & 0xC0) != 0x80;
    const std::string fill(shown < width ? width - shown : 0, ' ');
    return right ? fill + text : text + fill;
}

// Text that is safe inside a <script> element and an HTML text node respectively.
std::string ScriptSafe(std::string text) {
    // Inside a JSON or JavaScript string "<\/" still reads as "</", so the data is unchanged, but
    // the HTML parser no longer sees a closing tag. The step of 3 passes over the replacement.
    for (size_t at = 0; (at = text.find("</", at)) != std::string::npos; at += 3) text.replace(at, 2, "<\\/");
    return text;
}

std::string HtmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// Replaces the first occurrence only; a text without the mark stays as it is.
void Replace(std::string& text, const std::string& mark, const std::string& with) {
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), with);
}

}  // namespace

std::string Table(const Json& forecast) {
    const Json& inputs = forecast["inputs"];
    const Json& documents = forecast["documents"];
    std::string out = forecast["about"].get<std::string>() + "\n\n";
    out += std::to_string(inputs["players"].get<int>()) + " players × " + Fixed(inputs["minutes"].get<double>(), 0) +
           " min of play, seed " + std::to_string(inputs["seed"].get<uint64_t>());
    for (const Json& d : inputs["documents"])
        out += "; " + d["label"].get<std::string>() + " = " + d["file"].get<std::string>();
    out += "\n\n" + Pad("per player", 30, false);
    for (const Json& d : documents)
        out += Pad(d["label"].get<std::string>() + " median", 12, true) + Pad("p10–p90", 16, true) + Pad("mean", 9, true);
    // An empty comparison drops the last column here and the sentences at the end.
    const bool compared = !forecast["comparison"].empty();
    if (compared) out += Pad("B vs A, 95% interval", 30, true);
    out += "\n";
    for (size_t f = 0; f < AllFigures().size(); ++f) {
        const Figure& figure = AllFigures()[f];
        out += Pad(figure.label, 30, false);
        for (const Json& d : documents) {
            const Json& x = d["figures"][figure.key];
            const int dec = figure.decimals;
            // No player has this figure, so a dash stands in for the median. The blanks keep the
            // full 37 columns, so the next document stays aligned.
            if (x["players"].get<int>() == 0) {
                out += Pad("–", 12, true) + Pad("", 16, true) + Pad("", 9, true);
                continue;
            }
            out += Pad(Fixed(x["median"].get<double>(), dec), 12, true) +
                   Pad(Fixed(x["p10"].get<double>(), dec) + "–" + Fixed(x["p90"].get<double>(), dec), 16, true) +
                   Pad(Fixed(x["mean"].get<double>(), dec), 9, true);
        }
        if (compared) {
            const Json& c = forecast["comparison"][f];
            // A "difference" is shown in the figure's own decimals without a unit, anything else
            // as a whole percentage: a change of 12.4 with the interval 3.2 to 21.7 prints as
            // "+12% (3 to 22%)". The plus is added by hand because "%.*f" writes only a minus.
            const bool relative = c["unit"] != "difference";
            const int dec = relative ? 0 : figure.decimals;
            const std::string unit = relative ? "%" : "";
            const double change = c["change"].get<double>();
            out += Pad((change >= 0 ? "+" : "") + Fixed(change, dec) + unit + " (" + Fixed(c["interval95"][0].get<double>(), dec) +
                           " to " + Fixed(c["interval95"][1].get<double>(), dec) + unit + ")",
                       30, true);
        }
        out += "\n";
    }
    for (const Json& d : documents) {
        // The players counted for this figure are those who made an attempt, so its count gives
        // the number who pressed.
        const Json& players = d["figures"]["minutesToFirstCashOutAttempt"]["players"];
        out += "\n" + d["label"].get<std::string>() + ": " + std::to_string(players.get<int>()) + " of " +
               std::to_string(d["players"].get<int>()) + " players pressed cash-out at all";
    }
    out += "\n";
    if (compared) {
        out += "\n";
        for (const Json& c : forecast["comparison"]) out += "- " + c["sentence"].get<std::string>() + ".\n";
    }
    return out;
}

std::string ReportPage(const Json& forecast, const std::string& pageTemplate, const std::string& chartLibrary) {
    std::string page = pageTemplate;
    Replace(page, "@@ABOUT@@", HtmlText(forecast["about"].get<std::string>()));
    Replace(page, "/*@@FORECAST@@*/", ScriptSafe(forecast.dump()));
    Replace(page, "/*@@CHART_LIBRARY@@*/", ScriptSafe(chartLibrary));
    return page;
}

}  // namespace forecast
