// Drawing files "drw_" + id: fixed-width Windows-1252 text, every line 2000 characters and
// CR LF. Line 1 is the canvas header; then, for each index 0 to 127, the records of the label,
// line and shape in use at that index in that order, or one blank line when none is.
//
// Header columns (offset width): id 0 50, BackColor 50 10, AutoSize 60 1, Width 61 10,
// Height 71 10, Picture 81 1000.
// Record columns: id 0 50, kind 50 10 (0 label, 1 line, 2 shape), index 60 10, BackColor 70,
// BackStyle 80, BorderColor 90, BorderStyle 100, BorderWidth 110, FillColor 120, FillStyle 130,
// Height 140, Left 150, Shape 160, Top 170, Width 180, X1 190, X2 200, Y1 210, Y2 220,
// Caption 230 (all 10 wide), FontBold 240 1, FontItalic 241 1, FontName 242 255, FontSize 497 10,
// FontStrikethru 507 1, FontUnderline 508 1, ForeColor 509 10.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/drawing_objects.h"

namespace graphics {

inline constexpr int kDrawingLineWidth = 2000;
inline constexpr int kDrawingHeaderWidth = 1081;
inline constexpr int kDrawingRecordWidth = 519;

// Texts in UTF-8; the file holds them in Windows-1252, cut to their columns.
struct DrawingHeader {
    std::string id;
    platform::VbColour backColor = 0xFFFFFF;
    bool autoSize = false;
    float width = 10000, height = 10000;
    std::string picture;
};

// The identifier as it names a file: leading and trailing blanks removed. Refused (empty)
// when it holds "/", "\", "..", NUL or another control character, so that it never leaves
// the program folder.
std::optional<std::string> drawingFileName(const std::string& idText);

// The whole file. System colours are written as their unsigned value (0x8000000F as
// "2147483663").
std::string writeDrawing(const DrawingHeader& header, const DrawingPools& pools);

// Header fields as read: id and picture as stored (trailing blanks kept), numbers as read.
struct DrawingHeaderFields {
    std::string id;
    double backColor = 0;
    double autoSize = 0;
    double width = 0, height = 0;
    std::string picture;
};

// One object record, each column read as a number (blank or junk reads 0) or as text.
struct DrawingRecord {
    int kind = 0;
    double index = 0;
    double backColor = 0, backStyle = 0, borderColor = 0, borderStyle = 0, borderWidth = 0, fillColor = 0,
           fillStyle = 0, height = 0, left = 0, shape = 0, top = 0, width = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    std::string caption;  // the 10 columns as stored
    double fontBold = 0, fontItalic = 0;
    std::string fontName;  // without its trailing blanks
    double fontSize = 0, fontStrikethru = 0, fontUnderline = 0, foreColor = 0;
};

struct DrawingContents {
    DrawingHeaderFields header;
    std::vector<DrawingRecord> records;  // records of a blank kind left out
};

// Reads a drawing (CR LF or LF line ends, short lines padded); empty when it has no line.
std::optional<DrawingContents> readDrawing(std::string_view bytes);

// Puts a record's object in its slot, in use and shown. Kinds other than 0, 1, 2 and indexes
// outside 0..127 do nothing; a refused value leaves that property. False when skipped.
bool applyRecord(DrawingPools& pools, const DrawingRecord& record,
                 const std::function<bool(const std::string&)>& fontExists);

}  // namespace graphics
