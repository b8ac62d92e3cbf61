#include "editors/feed_ring/plot_window.h"

#include "model/num_util.h"

#include "widgets/editor_parts.h"

#include <wx/bmpbuttn.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>

wxDEFINE_EVENT(PLOT_CURVE_CLICKED, wxPlotEvent);
wxDEFINE_EVENT(PLOT_CURVE_DCLICKED, wxPlotEvent);
wxDEFINE_EVENT(PLOT_CURRENT_CHANGING, wxPlotEvent);
wxDEFINE_EVENT(PLOT_CURRENT_CHANGED, wxPlotEvent);

namespace {

constexpr int pixels_per_unit = 30;
// Keeps the scrolled width (units x 30 pixels) well inside the toolkit's
// integer coordinates, however far the plot is zoomed.
constexpr double max_scroll_units = 1000000.0;

// A double cut toward zero and held to the int range (non-finite gives 0), so
// no conversion overflows on extreme zooms or values.
int to_int(double value)
{
    if (!std::isfinite(value))
        return 0;
    value = std::trunc(value);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

// The curve x value of plot column X.
int curve_x(double column, double zoom) { return to_int(column / zoom); }

// The button pictures: a dark blue axis and curve with green arrows on light
// grey, drawn once and shared by every plot window.
enum class arrows { apart_vertical, together_vertical, up, down, apart_horizontal, together_horizontal };

wxBitmap draw_button_bitmap(int width, int height, arrows kind)
{
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(editor_parts::grey_192()));
    dc.Clear();
    const wxPen blue(wxColour(0, 0, 128));
    const wxPen green(wxColour(0, 128, 0), 2);
    dc.SetPen(blue);
    dc.DrawLine(3, 2, 3, height - 3);
    dc.DrawLine(3, height - 4, width - 2, height - 4);
    const int mid = height / 2;
    dc.DrawLine(4, mid + 1, 9, mid - 1);
    dc.DrawLine(9, mid - 1, 14, mid + 2);
    dc.DrawLine(14, mid + 2, 18, mid);
    dc.SetPen(green);
    const int cx = width / 2 + 2;
    auto vertical_arrow = [&](int tip, int tail) {
        const int dir = tip < tail ? 1 : -1;
        dc.DrawLine(cx, tail, cx, tip);
        dc.DrawLine(cx, tip, cx - 3, tip + 3 * dir);
        dc.DrawLine(cx, tip, cx + 3, tip + 3 * dir);
    };
    auto horizontal_arrow = [&](int tip, int tail, int y) {
        const int dir = tip < tail ? 1 : -1;
        dc.DrawLine(tail, y, tip, y);
        dc.DrawLine(tip, y, tip + 3 * dir, y - 3);
        dc.DrawLine(tip, y, tip + 3 * dir, y + 3);
    };
    switch (kind) {
    case arrows::apart_vertical:
        vertical_arrow(1, mid - 4);
        vertical_arrow(height - 2, mid + 4);
        break;
    case arrows::together_vertical:
        vertical_arrow(mid - 4, 1);
        vertical_arrow(mid + 4, height - 2);
        break;
    case arrows::up: vertical_arrow(1, height - 6); break;
    case arrows::down: vertical_arrow(height - 6, 1); break;
    case arrows::apart_horizontal:
        horizontal_arrow(5, cx - 2, 4);
        horizontal_arrow(width - 2, cx + 2, 4);
        break;
    case arrows::together_horizontal:
        horizontal_arrow(cx - 2, 5, 4);
        horizontal_arrow(cx + 2, width - 2, 4);
        break;
    }
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

// The bitmap of a button by its resource name (case ignored), made on first use.
const wxBitmap& button_bitmap(const wxString& name)
{
    static std::map<wxString, wxBitmap> made;
    const wxString key = name.Lower();
    auto found = made.find(key);
    if (found != made.end())
        return found->second;
    wxBitmap bitmap;
    if (key == "plot_enl_bmp")
        bitmap = draw_button_bitmap(20, 20, arrows::apart_vertical);
    else if (key == "plot_shr_bmp")
        bitmap = draw_button_bitmap(20, 20, arrows::together_vertical);
    else if (key == "plot_up_bmp")
        bitmap = draw_button_bitmap(20, 18, arrows::up);
    else if (key == "plot_dwn_bmp")
        bitmap = draw_button_bitmap(20, 18, arrows::down);
    else if (key == "plot_zin_bmp")
        bitmap = draw_button_bitmap(20, 18, arrows::apart_horizontal);
    else
        bitmap = draw_button_bitmap(20, 18, arrows::together_horizontal);
    return made.emplace(key, bitmap).first->second;
}

} // namespace

// ---- wxPlotCurve -------------------------------------------------------------------

wxPlotCurve::wxPlotCurve(int offset_y, double start_y, double end_y)
    : offsetY(offset_y), startY(start_y), endY(end_y), normalPen(*wxGREY_PEN), currentPen(*wxBLACK_PEN)
{
}

wxPlotCurve::~wxPlotCurve() = default;

// ---- wxPlotEvent -------------------------------------------------------------------

wxPlotEvent::wxPlotEvent(wxEventType type, int id) : wxNotifyEvent(type, id) {}

// ---- ticks -------------------------------------------------------------------------

std::vector<plot_tick> plot_ticks(double start, double end)
{
    std::vector<plot_tick> ticks;
    const double range = end - start;
    if (!std::isfinite(start) || !std::isfinite(end) || !(range > 0) || !std::isfinite(range))
        return ticks;
    const int n = static_cast<int>(std::floor(std::log10(range)));
    double step = 1;
    for (int i = 0; i < n; ++i)
        step *= 10;
    for (int i = 0; i < -n; ++i)
        step /= 10;
    double lower = std::ceil(start / step) * step;
    double upper = std::floor(end / step) * step;
    for (int pass = 0; pass < 2; ++pass) {
        if (range / step < 4)
            step /= 2;
        if (lower - step > start)
            lower -= step;
        if (upper + step < end)
            upper += step;
    }
    // Far from 0 a step can vanish beside the value: never loop without end.
    for (double t = lower; t < upper + step / 2 && ticks.size() < 100; t += step) {
        wxString label;
        if (range < 50) {
            std::string text = strfmt("%f", t);
            while (!text.empty() && text.back() == '0')
                text.pop_back();
            if (!text.empty() && (text.back() == '.' || text.back() == ','))
                text += '0';
            label = wxString::FromUTF8(text);
        } else {
            const double whole = std::floor(t);
            label = (whole >= INT_MIN && whole <= INT_MAX) ? wxString::FromUTF8(strfmt("%d", static_cast<int>(whole)))
                                                           : wxString::FromUTF8(strfmt("%.0f", whole));
        }
        ticks.push_back({t, label});
        if (t + step == t)
            break;
    }
    return ticks;
}

// ---- wxPlotArea --------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wxPlotArea, wxWindow)
    EVT_PAINT(wxPlotArea::OnPaint)
    EVT_LEFT_DOWN(wxPlotArea::OnMouse)
    EVT_LEFT_DCLICK(wxPlotArea::OnMouse)
wxEND_EVENT_TABLE()

wxPlotArea::wxPlotArea(wxPlotWindow* plot)
    : wxWindow(plot, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER, "plotarea"), owner(plot)
{
    SetBackgroundColour(*wxWHITE);
}

bool wxPlotArea::RowOf(const wxPlotCurve* curve, double v, int height, int& row)
{
    const double range = curve->GetEndY() - curve->GetStartY();
    if (!(range != 0) || !std::isfinite(range))
        return false;
    if (!std::isfinite(v))
        v = 0;
    // Held far outside the area but inside int, so a steep curve still draws
    // its line to the edge.
    double r = std::trunc((curve->GetEndY() - v) / range * height);
    if (!std::isfinite(r))
        return false;
    r = std::fmax(-1e6, std::fmin(1e6, r));
    row = static_cast<int>(r) - curve->GetOffsetY() - 1;
    return true;
}

void wxPlotArea::DrawCurve(wxDC* dc, wxPlotCurve* curve, int from, int to)
{
    const int view = owner->GetViewStartPixels();
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    const double zoom = owner->zoom;
    double start = from == -1 ? view : from;
    double end = to == -1 ? static_cast<double>(view) + width : to;
    start = std::fmax(start, std::floor(curve->GetStartX() * zoom));
    end = std::fmin(end, std::floor(curve->GetEndX() * zoom));
    start = std::fmax(start, view);
    end = std::fmin(end, static_cast<double>(view) + width);
    end += 1;
    bool have_previous = false;
    int previous = 0;
    for (double column = start; column < end; column += 1) {
        int row = 0;
        if (!RowOf(curve, curve->GetY(curve_x(column, zoom)), height, row))
            return;
        const int x = static_cast<int>(column);
        if (have_previous)
            dc->DrawLine(x - 1, previous, x, row);
        previous = row;
        have_previous = true;
    }
}

void wxPlotArea::EraseCurve(wxPlotCurve* curve, int from, int to)
{
    // A window that is not on the screen has nothing to erase.
    if (!IsShownOnScreen())
        return;
    wxClientDC dc(this);
    if (!dc.IsOk())
        return;
    owner->PrepareDC(dc);
    dc.SetPen(*wxWHITE_PEN);
    DrawCurve(&dc, curve, from, to);
}

void wxPlotArea::PaintCurves(wxDC& dc, int left, int width)
{
    const int x0 = left + owner->GetViewStartPixels();
    for (wxPlotCurve* curve : owner->curves) {
        dc.SetPen(curve == owner->current ? curve->GetCurrentPen() : curve->GetNormalPen());
        DrawCurve(&dc, curve, x0 - 1, x0 + width + 2);
    }
}

void wxPlotArea::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    owner->PrepareDC(dc);
    for (wxRegionIterator it(GetUpdateRegion()); it; ++it)
        PaintCurves(dc, it.GetX(), it.GetW());
}

void wxPlotArea::OnMouse(wxMouseEvent& event)
{
    int ppu_x = 0, ppu_y = 0;
    owner->GetScrollPixelsPerUnit(&ppu_x, &ppu_y);
    const double column = static_cast<double>(event.GetX()) + owner->GetViewStartPixels();
    const int y = event.GetY() + owner->GetViewStart().y * ppu_y;
    const int height = GetClientSize().y;
    const double zoom = owner->zoom;
    for (wxPlotCurve* curve : owner->curves) {
        int row = 0;
        if (!RowOf(curve, curve->GetY(curve_x(column, zoom)), height, row))
            continue;
        const long long distance = static_cast<long long>(y) - row;
        if (!(distance > -4 && distance < 4))
            continue;
        wxPlotEvent clicked(event.ButtonDClick() ? PLOT_CURVE_DCLICKED : PLOT_CURVE_CLICKED, owner->GetId());
        clicked.SetEventObject(owner);
        clicked.SetCurve(curve);
        clicked.SetZoom(zoom);
        clicked.SetPosition(to_int(std::floor(column / zoom)));
        owner->GetEventHandler()->ProcessEvent(clicked);
        if (curve != owner->current) {
            wxPlotEvent changing(PLOT_CURRENT_CHANGING, owner->GetId());
            changing.SetEventObject(owner);
            changing.SetCurve(curve);
            changing.SetZoom(zoom);
            owner->GetEventHandler()->ProcessEvent(changing);
            if (changing.IsAllowed())
                owner->SetCurrentCurve(curve);
        }
        return;
    }
}

void wxPlotArea::ScrollWindow(int dx, int dy, const wxRect* rect)
{
    wxWindow::ScrollWindow(dx, dy, rect);
}

// ---- axes --------------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wxPlotXAxisArea, wxWindow)
    EVT_PAINT(wxPlotXAxisArea::OnPaint)
    EVT_LEFT_DOWN(wxPlotXAxisArea::OnMouse)
wxEND_EVENT_TABLE()

wxPlotXAxisArea::wxPlotXAxisArea(wxPlotWindow* plot)
    : wxWindow(plot, wxID_ANY, wxDefaultPosition, wxSize(-1, 40), 0, "plotxaxisarea"), owner(plot)
{
    SetBackgroundColour(*wxWHITE);
    SetFont(*wxSMALL_FONT);
}

void wxPlotXAxisArea::Draw(wxDC& dc)
{
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    const double units = owner->GetUnitsPerValue() / owner->GetZoom();
    const double view = owner->GetViewStartPixels();
    const double start = view * units;
    const double end = (view + width) * units;
    const double range = end - start;
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(4, 5, width - 14, 10);
    dc.DrawRectangle(0, 20, width, 20);
    dc.SetPen(*wxBLACK_PEN);
    for (const plot_tick& tick : plot_ticks(start, end)) {
        const int x = to_int(std::ceil((tick.value - start) / range * width)) - 1;
        if (x > 4 && x < width - 25) {
            dc.DrawLine(x, 5, x, 15);
            dc.DrawText(tick.label, x - 4, 20);
        }
    }
    dc.DrawLine(0, 15, width - 8, 15);
    dc.DrawLine(width - 4, 15, width - 10, 10);
    dc.DrawLine(width - 4, 15, width - 10, 20);
}

void wxPlotXAxisArea::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

wxBEGIN_EVENT_TABLE(wxPlotYAxisArea, wxWindow)
    EVT_PAINT(wxPlotYAxisArea::OnPaint)
    EVT_LEFT_DOWN(wxPlotYAxisArea::OnMouse)
wxEND_EVENT_TABLE()

wxPlotYAxisArea::wxPlotYAxisArea(wxPlotWindow* plot)
    : wxWindow(plot, wxID_ANY, wxDefaultPosition, wxSize(60, -1), 0, "plotyaxisarea"), owner(plot)
{
    SetBackgroundColour(*wxWHITE);
    SetFont(*wxSMALL_FONT);
}

void wxPlotYAxisArea::Draw(wxDC& dc)
{
    wxPlotCurve* curve = owner->GetCurrentCurve();
    if (!curve)
        return;
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    const double range = curve->GetEndY() - curve->GetStartY();
    if (!(range != 0) || !std::isfinite(range) || height <= 0)
        return;
    const double shift = curve->GetOffsetY() / static_cast<double>(height) * range;
    const double start = curve->GetStartY() - shift;
    const double end = curve->GetEndY() - shift;
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    dc.SetPen(*wxBLACK_PEN);
    for (const plot_tick& tick : plot_ticks(start, end)) {
        int y = 0;
        if (!wxPlotArea::RowOf(curve, tick.value, height, y))
            continue;
        if (y > 10 && y < height - 7) {
            dc.DrawLine(width - 15, y, width - 7, y);
            dc.DrawText(tick.label, 5, y - 7);
        }
    }
    dc.DrawLine(width - 15, 6, width - 15, height);
    dc.DrawLine(width - 15, 2, width - 20, 8);
    dc.DrawLine(width - 15, 2, width - 10, 8);
}

void wxPlotYAxisArea::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Draw(dc);
}

// ---- wxPlotWindow ------------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wxPlotWindow, wxScrolledWindow)
    EVT_BUTTON(ID_PLOT_ENLARGE, wxPlotWindow::OnEnlarge)
    EVT_BUTTON(ID_PLOT_SHRINK, wxPlotWindow::OnShrink)
    EVT_BUTTON(ID_PLOT_MOVE_UP, wxPlotWindow::OnMoveUp)
    EVT_BUTTON(ID_PLOT_MOVE_DOWN, wxPlotWindow::OnMoveDown)
    EVT_BUTTON(ID_PLOT_ZOOM_IN, wxPlotWindow::OnZoomIn)
    EVT_BUTTON(ID_PLOT_ZOOM_OUT, wxPlotWindow::OnZoomOut)
    EVT_SCROLLWIN(wxPlotWindow::OnScroll)
wxEND_EVENT_TABLE()

wxPlotWindow::wxPlotWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long flags)
    : wxScrolledWindow(parent, id, pos, size, flags, "plotcanvas")
{
    area = new wxPlotArea(this);
    auto* main_sizer = new wxBoxSizer(wxHORIZONTAL);

    if (flags & PLOT_BUTTON_FLAGS) {
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        auto add_button = [&](int button_id, const char* bitmap) {
            auto* button = new wxBitmapButton(this, button_id, button_bitmap(bitmap), wxDefaultPosition,
                                              wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator, "button");
            buttons->Add(button, 0, wxEXPAND | wxALL, 2);
        };
        if (flags & PLOT_SCALE_BUTTONS) {
            add_button(ID_PLOT_ENLARGE, "plot_enl_bmp");
            add_button(ID_PLOT_SHRINK, "plot_shr_bmp");
            buttons->Add(20, 10);
        }
        if (flags & PLOT_MOVE_BUTTONS) {
            add_button(ID_PLOT_MOVE_UP, "plot_up_bmp");
            add_button(ID_PLOT_MOVE_DOWN, "plot_dwn_bmp");
            buttons->Add(20, 10);
        }
        if (flags & PLOT_ZOOM_BUTTONS) {
            add_button(ID_PLOT_ZOOM_IN, "plot_zin_bmp");
            add_button(ID_PLOT_ZOOM_OUT, "plot_zot_bmp");
        }
        main_sizer->Add(buttons, 0, wxEXPAND | wxALL, 4);
    }

    auto* plot_row = new wxBoxSizer(wxHORIZONTAL);
    plotColumn = new wxBoxSizer(wxVERTICAL);
    plotColumn->Add(plot_row, 1, wxEXPAND | wxTOP, 10);

    if (flags & PLOT_SHOW_Y_AXIS) {
        yAxis = new wxPlotYAxisArea(this);
        auto* y_sizer = new wxBoxSizer(wxVERTICAL);
        plot_row->Add(y_sizer, 1, wxEXPAND | wxTOP, 10);
        // Against the plot area: the axis should not stand apart from its curve.
        y_sizer->Add(yAxis, 1, wxALIGN_RIGHT);
        if (flags & PLOT_SHOW_X_AXIS)
            y_sizer->Add(60, 40);
    }
    if (flags & PLOT_SHOW_X_AXIS) {
        xAxis = new wxPlotXAxisArea(this);
        auto* x_sizer = new wxBoxSizer(wxVERTICAL);
        plot_row->Add(x_sizer, 5, wxEXPAND);
        x_sizer->Add(area, 1, wxEXPAND | wxTOP, 10);
        x_sizer->Add(xAxis, 0, wxEXPAND);
    } else {
        plot_row->Add(area, 1, wxEXPAND);
    }

    main_sizer->Add(plotColumn, 1, wxEXPAND);
    SetSizer(main_sizer);
    SetTargetWindow(area);
    SetBackgroundColour(*wxWHITE);
}

wxPlotWindow::~wxPlotWindow() = default;

bool wxPlotWindow::Layout()
{
    if (!GetSizer())
        return wxScrolledWindow::Layout();
    GetSizer()->SetDimension(wxPoint(0, 0), GetClientSize());
    return true;
}

int wxPlotWindow::GetViewStartPixels() const
{
    int ppu_x = 0, ppu_y = 0;
    GetScrollPixelsPerUnit(&ppu_x, &ppu_y);
    return GetViewStart().x * ppu_x;
}

double wxPlotWindow::MaxEndX() const
{
    double largest = 0;
    for (wxPlotCurve* curve : curves)
        largest = std::fmax(largest, curve->GetEndX());
    return largest;
}

void wxPlotWindow::SetHorizontalRange(double units, int position)
{
    units = std::fmin(std::fmax(units, 0.0), max_scroll_units);
    const int count = static_cast<int>(units);
    position = std::min(std::max(position, 0), count);
    SetScrollbars(pixels_per_unit, pixels_per_unit, count, 0, position, 0, true);
}

void wxPlotWindow::UpdateScrollRange()
{
    SetHorizontalRange(std::trunc(MaxEndX() * zoom / pixels_per_unit + 1), 0);
}

void wxPlotWindow::Add(wxPlotCurve* curve)
{
    if (!curve)
        return;
    curves.push_back(curve);
    if (!current)
        current = curve;
    UpdateScrollRange();
}

void wxPlotWindow::Delete(wxPlotCurve* curve)
{
    auto found = std::find(curves.begin(), curves.end(), curve);
    if (found == curves.end())
        return;
    curves.erase(found);
    area->EraseCurve(curve);
    area->Refresh(false);
    if (current == curve)
        current = nullptr;
}

void wxPlotWindow::SetCurrentCurve(wxPlotCurve* curve)
{
    current = curve;
    area->Refresh(false);
    RefreshYAxis();
    wxPlotEvent event(PLOT_CURRENT_CHANGED, GetId());
    event.SetEventObject(this);
    event.SetCurve(curve);
    event.SetZoom(zoom);
    GetEventHandler()->ProcessEvent(event);
}

void wxPlotWindow::MoveCurve(wxPlotCurve* curve, int pixels)
{
    if (!curve)
        return;
    area->EraseCurve(curve);
    const long long moved = static_cast<long long>(curve->GetOffsetY()) + pixels;
    curve->SetOffsetY(static_cast<int>(std::min<long long>(std::max<long long>(moved, INT_MIN / 2), INT_MAX / 2)));
    area->Refresh(false);
    RefreshYAxis();
}

void wxPlotWindow::ScaleCurve(wxPlotCurve* curve, double factor)
{
    if (!curve || !(factor != 0) || !std::isfinite(factor))
        return;
    area->EraseCurve(curve);
    const int height = area->GetClientSize().y;
    const double shift = height > 0 ? curve->GetOffsetY() / static_cast<double>(height) *
                                          (curve->GetEndY() - curve->GetStartY())
                                    : 0.0;
    curve->SetStartY((curve->GetStartY() - shift) / factor + shift / factor);
    curve->SetEndY((curve->GetEndY() - shift) / factor + shift / factor);
    area->Refresh(false);
    RefreshYAxis();
}

void wxPlotWindow::SetUnitsPerValue(double upv)
{
    unitsPerValue = upv;
    RefreshXAxis();
}

void wxPlotWindow::SetZoom(double new_zoom)
{
    if (!(new_zoom > 0) || !std::isfinite(new_zoom))
        return;
    const double old_zoom = zoom;
    zoom = new_zoom;
    const int view_units = GetViewStart().x;
    SetHorizontalRange(1 + std::trunc(MaxEndX() * zoom / pixels_per_unit), to_int(view_units * zoom / old_zoom));
    RefreshXAxis();
    area->Refresh(true);
}

void wxPlotWindow::SetPlotTitle(const wxString& title, const wxFont& font, const wxColour& colour)
{
    titleString = title;
    titleFont = font;
    titleColour = colour;
    BuildTitleRow();
}

void wxPlotWindow::BuildTitleRow()
{
    if (titleString.empty())
        return;
    if (titleText) {
        RemoveChild(titleText);
        delete titleText;
        titleText = nullptr;
    }
    titleText = new wxStaticText(this, wxID_ANY, titleString, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    titleText->SetFont(titleFont);
    titleText->SetForegroundColour(titleColour);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // A horizontal row centres its items vertically only; the row itself is
    // centred in the column.
    row->Add(titleText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 10);
    plotColumn->Insert(0, row, 0, wxALIGN_CENTER_HORIZONTAL);
    Layout();
}

void wxPlotWindow::RefreshXAxis()
{
    if (xAxis)
        xAxis->Refresh(true);
}

void wxPlotWindow::RefreshYAxis()
{
    if (yAxis)
        yAxis->Refresh(true);
}

void wxPlotWindow::OnEnlarge(wxCommandEvent&)
{
    if (current)
        ScaleCurve(current, 1.5);
}

void wxPlotWindow::OnShrink(wxCommandEvent&)
{
    if (current)
        ScaleCurve(current, 0.6666666);
}

void wxPlotWindow::OnMoveUp(wxCommandEvent&)
{
    if (current)
        MoveCurve(current, 25);
}

void wxPlotWindow::OnMoveDown(wxCommandEvent&)
{
    if (current)
        MoveCurve(current, -25);
}

void wxPlotWindow::OnZoomIn(wxCommandEvent&) { SetZoom(zoom * 1.5); }

void wxPlotWindow::OnZoomOut(wxCommandEvent&) { SetZoom(zoom * 0.6666); }

void wxPlotWindow::OnScroll(wxScrollWinEvent& event)
{
    // The scrolled window's own handling moves the view and the plot area's
    // pixels after this handler; the x axis then repaints at the new start.
    event.Skip();
    RefreshXAxis();
}
