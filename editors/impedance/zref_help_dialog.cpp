/*
 * Shows a help dialog that explains the line impedance model in text beside two drawings. The
 * drawings are painted into bitmaps by static methods that need no window, and the constructor
 * places them in static bitmap controls before setting sizes and layout. Small helpers draw the
 * resistors and the subscripted symbols for both pictures. The CLOSE button and the window's close
 * box share one path, which ends in OnCloseWindow.
 */
#include "editors/impedance/zref_help_dialog.h"

#include "widgets/editor_parts.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {

enum : int { ID_HELP_CLOSE = 5001 };

// The size is in points, so the pixel extent of a text depends on the platform, while the drawings
// use fixed pixel coordinates.
wxFont drawing_font(int points, bool bold = false)
{
    return wxFont(points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
}

// A symbol with its subscript ("Z" "REF"), starting at x, baseline-ish at y.
int draw_subscripted(wxDC& dc, const wxString& symbol, const wxString& subscript, int x, int y, int points = 8)
{
    // Each extent is measured right after its font is set, because GetTextExtent uses the current
    // font. The subscript is two points smaller and its bottom sits 2 pixels below the symbol's:
    // with heights of 13 and 10 it starts at y + 5. The result is the x where following text can
    // start. The DC is left with the small font, so callers set their own before drawing on.
    dc.SetFont(drawing_font(points, true));
    dc.DrawText(symbol, x, y);
    const wxSize big = dc.GetTextExtent(symbol);
    dc.SetFont(drawing_font(points - 2));
    const wxSize small = dc.GetTextExtent(subscript);
    dc.DrawText(subscript, x + big.x, y + big.y - small.y + 2);
    return x + big.x + small.x;
}

// A zig-zag resistor between (x0, y) and (x1, y).
void draw_resistor_h(wxDC& dc, int x0, int x1, int y)
{
    // Twelve peaks alternate above and below the wire, starting above since y grows downwards,
    // with one end point on each side. From 20 to 56 the step is 36 / 12 = 3, which puts the peaks
    // at x = 22, 25 and so on up to 55. The division drops any remainder, so the last point is set
    // to x1 itself and the resistor always meets the next wire. A span under 12 pixels gives a
    // step of 0.
    const int teeth = 6;
    const int step = (x1 - x0) / (teeth * 2);
    wxPoint points[teeth * 2 + 2];
    points[0] = wxPoint(x0, y);
    for (int i = 0; i < teeth * 2; ++i)
        points[i + 1] = wxPoint(x0 + step * (i + 1) - step / 2, y + (i % 2 ? 4 : -4));
    points[teeth * 2 + 1] = wxPoint(x1, y);
    dc.DrawLines(teeth * 2 + 2, points);
}

} // namespace

wxBEGIN_EVENT_TABLE(zrefHelpDialog, wxDialog)
    EVT_BUTTON(ID_HELP_CLOSE, zrefHelpDialog::OnClose)
    EVT_CLOSE(zrefHelpDialog::OnCloseWindow)
wxEND_EVENT_TABLE()

zrefHelpDialog::zrefHelpDialog(wxWindow* parent, wxWindowID id, const wxString&, const wxPoint& pos,
                               const wxSize& size, long)
    : wxDialog(parent, id, "ZREF HELP DIALOG", pos, size, wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX)
{
    heading = new wxStaticText(this, wxID_ANY, "IMPEDANCE MODEL HELP");
    zref_text[0] = new wxStaticText(this, wxID_ANY, "ZREF, the characteristic line impedance model");
    zref_text[1] = new wxStaticText(this, wxID_ANY, "is represented in the form of R1 + R2 || C2.");
    zref_text[2] = new wxStaticText(this, wxID_ANY, "The selectable values for ZREF will be expressed");
    zref_text[3] = new wxStaticText(this, wxID_ANY, "as R1_R2_C2.");
    // The picture is painted once, here, and the control then shows that bitmap.
    zref_bitmap = new wxStaticBitmap(this, wxID_ANY, zref_picture(), wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_DOUBLE);
    line1 = new wxStaticLine(this, wxID_ANY);
    line_text[0] = new wxStaticText(this, wxID_ANY, "The impedance model also includes the");
    line_text[1] = new wxStaticText(this, wxID_ANY, "protection resistance, RPROT, and the");
    line_text[2] = new wxStaticText(this, wxID_ANY, "fuse or PTC resistance, RFUSE.");
    line_bitmap = new wxStaticBitmap(this, wxID_ANY, line_picture(), wxDefaultPosition, wxDefaultSize,
                                     wxBORDER_DOUBLE);
    line2 = new wxStaticLine(this, wxID_ANY);
    close_button = new wxButton(this, ID_HELP_CLOSE, "CLOSE");

    // Must precede do_layout, which fits the dialog to the fonts and minimum widths set here.
    set_properties();
    do_layout();
}

zrefHelpDialog::~zrefHelpDialog() = default;

void zrefHelpDialog::set_properties()
{
    SetBackgroundColour(editor_parts::grey_192());
    heading->SetFont(editor_parts::bold_font(11));
    // 240 is a floor, not a fixed width: a line that measures 262 keeps 262, one that measures 190
    // gets 240. This leaves long lines uncut where the platform's font is wide.
    for (wxStaticText* text : zref_text)
        text->SetMinSize(wxSize(std::max(240, text->GetBestSize().x), -1));
    for (wxStaticText* text : line_text)
        text->SetMinSize(wxSize(std::max(240, text->GetBestSize().x), -1));
}

void zrefHelpDialog::do_layout()
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading, 0, wxALL, 10);

    auto* zref_row = new wxBoxSizer(wxHORIZONTAL);
    auto* zref_lines = new wxBoxSizer(wxVERTICAL);
    // The top border on the first line moves the whole text block down beside the picture; the
    // other lines follow without a gap.
    zref_lines->Add(zref_text[0], 0, wxTOP, 16);
    for (int i = 1; i < 4; ++i)
        zref_lines->Add(zref_text[i], 0, 0, 0);
    zref_row->Add(zref_lines, 0, 0, 0);
    zref_row->Add(zref_bitmap, 0, wxLEFT | wxRIGHT, 10);
    column->Add(zref_row, 0, wxLEFT, 10);
    column->Add(line1, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* line_row = new wxBoxSizer(wxHORIZONTAL);
    auto* line_lines = new wxBoxSizer(wxVERTICAL);
    line_lines->Add(line_text[0], 0, wxTOP, 10);
    for (int i = 1; i < 3; ++i)
        line_lines->Add(line_text[i], 0, 0, 0);
    line_row->Add(line_lines, 0, 0, 0);
    line_row->Add(line_bitmap, 0, wxLEFT | wxRIGHT, 10);
    column->Add(line_row, 0, wxLEFT, 10);
    column->Add(line2, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);

    auto* close_row = new wxBoxSizer(wxHORIZONTAL);
    close_row->AddSpacer(200);
    close_row->Add(close_button, 0, wxTOP | wxBOTTOM, 10);
    column->Add(close_row, 0, 0, 0);

    SetSizerAndFit(column);
}

// The reference impedance: R1 in series with R2, C2 across R2, and the
// caption ZREF = R1 + R2 || C2.
wxBitmap zrefHelpDialog::zref_picture()
{
    wxBitmap bitmap(152, 116, 24);
    wxMemoryDC dc(bitmap);
    // A new bitmap has undefined contents, and Clear paints with the background brush, so the
    // brush has to be set before it.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(64, 64, 64), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetTextForeground(wxColour(32, 32, 32));

    // The height of the main wire; everything in the circuit is placed relative to it. The
    // parallel branches run 18 pixels above and below, at 22 and 58, and rejoin at x = 132. The
    // terminal circles have radius 3, so the wires start at 8 + 3 = 11 and stop at 143 - 3 = 140.
    const int y = 40;
    dc.DrawCircle(8, y, 3);
    dc.DrawLine(11, y, 20, y);
    draw_resistor_h(dc, 20, 56, y);                 // R1
    dc.DrawLine(56, y, 72, y);
    dc.DrawLine(72, y - 18, 72, y + 18);            // the R2 || C2 pair
    dc.DrawLine(72, y - 18, 86, y - 18);
    draw_resistor_h(dc, 86, 118, y - 18);           // R2
    dc.DrawLine(118, y - 18, 132, y - 18);
    dc.DrawLine(72, y + 18, 98, y + 18);
    dc.DrawLine(98, y + 10, 98, y + 26);            // C2 plates
    dc.DrawLine(104, y + 10, 104, y + 26);
    dc.DrawLine(104, y + 18, 132, y + 18);
    dc.DrawLine(132, y - 18, 132, y + 18);
    dc.DrawLine(132, y, 140, y);
    dc.DrawCircle(143, y, 3);

    dc.SetFont(drawing_font(7, true));
    dc.DrawText("R1", 30, y - 20);
    dc.DrawText("R2", 94, y - 38);
    dc.DrawText("C2", 92, y + 28);

    // The caption continues at the returned x, so it follows the subscript whatever width the
    // fonts have.
    int x = draw_subscripted(dc, "Z", "REF", 14, 88);
    dc.SetFont(drawing_font(8, true));
    dc.DrawText(" = R1 + R2 || C2", x, 88);
    // Deselects the bitmap from the DC: it must not be used elsewhere, such as in a static bitmap
    // control, while still selected.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The line circuit: ZREF, each wire through RFUSE/2 to the over-voltage
// protection, then RPROT/2 to the line-interface chip.
wxBitmap zrefHelpDialog::line_picture()
{
    wxBitmap bitmap(220, 93, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetPen(wxPen(wxColour(64, 64, 64), 1));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetTextForeground(wxColour(32, 32, 32));

    // The heights of the two wires. The ZREF and protection boxes reach 8 pixels past both, from
    // 18 to 74, and texts inside them are centred around the midpoint, 46.
    const int top = 26;
    const int bottom = 66;
    dc.DrawRectangle(4, top - 8, 30, bottom - top + 16);       // ZREF
    draw_subscripted(dc, "Z", "REF", 6, (top + bottom) / 2 - 7, 7);
    dc.DrawRectangle(92, top - 8, 34, bottom - top + 16);      // over-voltage protection
    dc.SetFont(drawing_font(6, true));
    dc.DrawText("OV", 101, (top + bottom) / 2 - 12);
    dc.DrawText("PROT", 94, (top + bottom) / 2);
    dc.DrawRectangle(176, 6, 40, 82);                          // the chip
    dc.SetFont(drawing_font(6, true));
    dc.DrawRotatedText("Vantrel", 190, 70, 90);

    // Both wires get the same parts. The x values are the box edges: 34 is the right side of ZREF,
    // 92 and 126 the sides of the protection box, 176 the left side of the chip, so moving a box
    // means changing them too.
    for (int y : {top, bottom}) {
        dc.DrawLine(34, y, 44, y);
        draw_resistor_h(dc, 44, 80, y);
        dc.DrawLine(80, y, 92, y);
        dc.DrawLine(126, y, 134, y);
        draw_resistor_h(dc, 134, 168, y);
        dc.DrawLine(168, y, 176, y);
    }
    // Each label stands over or under its resistor, and "/2" is appended at the x returned for the
    // symbol. The bold font is set again each time because draw_subscripted leaves the subscript's
    // font selected.
    int x = draw_subscripted(dc, "R", "FUSE", 44, top - 24, 7);
    dc.SetFont(drawing_font(7, true));
    dc.DrawText("/2", x, top - 24);
    x = draw_subscripted(dc, "R", "PROT", 132, top - 24, 7);
    dc.SetFont(drawing_font(7, true));
    dc.DrawText("/2", x, top - 24);
    x = draw_subscripted(dc, "R", "FUSE", 44, bottom + 6, 7);
    dc.SetFont(drawing_font(7, true));
    dc.DrawText("/2", x, bottom + 6);
    x = draw_subscripted(dc, "R", "PROT", 132, bottom + 6, 7);
    dc.SetFont(drawing_font(7, true));
    dc.DrawText("/2", x, bottom + 6);
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

void zrefHelpDialog::OnClose(wxCommandEvent&)
{
    // Sends a close event, which arrives in OnCloseWindow.
    Close();
}

void zrefHelpDialog::OnCloseWindow(wxCloseEvent&)
{
    // EndModal is valid only while a modal loop runs. Shown modelessly, the dialog is hidden
    // rather than destroyed, so its owner can show it again and remains responsible for deleting
    // it.
    if (IsModal())
        EndModal(wxID_CLOSE);
    else
        Hide();
}
