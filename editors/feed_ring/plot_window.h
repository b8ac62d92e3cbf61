// A scrolled plot of curves y(x) over integer x: title row, x axis, y axis of
// the current curve, and buttons that zoom horizontally and move or stretch
// the current curve. Curves are supplied by subclasses of wxPlotCurve; the
// window never owns them.
#pragma once

#include <wx/colour.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/scrolwin.h>

#include <vector>

class wxBoxSizer;
class wxDC;
class wxStaticText;
class wxPlotWindow;

enum {
    PLOT_SHOW_X_AXIS = 0x04,
    PLOT_SHOW_Y_AXIS = 0x08,
    PLOT_MOVE_BUTTONS = 0x10,
    PLOT_ZOOM_BUTTONS = 0x20,
    PLOT_SCALE_BUTTONS = 0x40,
    PLOT_BUTTON_FLAGS = PLOT_MOVE_BUTTONS | PLOT_ZOOM_BUTTONS | PLOT_SCALE_BUTTONS,
};

// Ids of the plot window's buttons.
enum {
    ID_PLOT_ENLARGE = 1000,
    ID_PLOT_SHRINK = 1002,
    ID_PLOT_MOVE_UP = 1006,
    ID_PLOT_MOVE_DOWN = 1007,
    ID_PLOT_ZOOM_IN = 1010,
    ID_PLOT_ZOOM_OUT = 1011,
};

class wxPlotCurve : public wxObject {
public:
    // `start_y` is the value at the bottom edge and `end_y` at the top edge of
    // the plot area while the offset is 0; positive offsets move it up.
    wxPlotCurve(int offset_y, double start_y, double end_y);
    ~wxPlotCurve() override;

    virtual int GetStartX() = 0;
    virtual int GetEndX() = 0;
    virtual double GetY(int x) = 0;

    int GetOffsetY() const { return offsetY; }
    void SetOffsetY(int offset) { offsetY = offset; }
    double GetStartY() const { return startY; }
    void SetStartY(double value) { startY = value; }
    double GetEndY() const { return endY; }
    void SetEndY(double value) { endY = value; }
    const wxPen& GetNormalPen() const { return normalPen; }
    const wxPen& GetCurrentPen() const { return currentPen; }

private:
    int offsetY;
    double startY;
    double endY;
    wxPen normalPen;
    wxPen currentPen;
};

class wxPlotEvent : public wxNotifyEvent {
public:
    explicit wxPlotEvent(wxEventType type = wxEVT_NULL, int id = 0);
    wxEvent* Clone() const override { return new wxPlotEvent(*this); }

    wxPlotCurve* GetCurve() const { return curve; }
    void SetCurve(wxPlotCurve* value) { curve = value; }
    double GetZoom() const { return zoom; }
    void SetZoom(double value) { zoom = value; }
    int GetPosition() const { return position; }
    void SetPosition(int value) { position = value; }

private:
    wxPlotCurve* curve = nullptr;
    double zoom = 1.0;
    int position = 0;
};

wxDECLARE_EVENT(PLOT_CURVE_CLICKED, wxPlotEvent);
wxDECLARE_EVENT(PLOT_CURVE_DCLICKED, wxPlotEvent);
wxDECLARE_EVENT(PLOT_CURRENT_CHANGING, wxPlotEvent);
wxDECLARE_EVENT(PLOT_CURRENT_CHANGED, wxPlotEvent);

// The child that draws the curves.
class wxPlotArea : public wxWindow {
public:
    explicit wxPlotArea(wxPlotWindow* owner);

    // Draws `curve` with the DC's current pen over the columns `from` to `to`
    // of the scrollable plot (-1: the visible edge), as far as the curve and
    // the visible part reach.
    void DrawCurve(wxDC* dc, wxPlotCurve* curve, int from = -1, int to = -1);
    void EraseCurve(wxPlotCurve* curve, int from = -1, int to = -1);
    // Draws every curve over the columns `left` .. `left + width` (window
    // coordinates), the current one with its current pen.
    void PaintCurves(wxDC& dc, int left, int width);

    // The row of value `v` of `curve` in an area `height` pixels high; false
    // when the curve's value range is empty or not finite. Values that are not
    // finite count as 0.
    static bool RowOf(const wxPlotCurve* curve, double v, int height, int& row);

    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    wxPlotWindow* owner;

    wxDECLARE_EVENT_TABLE();
};

class wxPlotXAxisArea : public wxWindow {
public:
    explicit wxPlotXAxisArea(wxPlotWindow* owner);
    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent&) {}

    wxPlotWindow* owner;

    wxDECLARE_EVENT_TABLE();
};

class wxPlotYAxisArea : public wxWindow {
public:
    explicit wxPlotYAxisArea(wxPlotWindow* owner);
    void Draw(wxDC& dc);

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent&) {}

    wxPlotWindow* owner;

    wxDECLARE_EVENT_TABLE();
};

// One tick of an axis: its value and its label.
struct plot_tick {
    double value;
    wxString label;
};
// The ticks of a visible value interval [start, end]; none when the interval
// is empty or not finite.
std::vector<plot_tick> plot_ticks(double start, double end);

class wxPlotWindow : public wxScrolledWindow {
public:
    wxPlotWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long flags = wxSUNKEN_BORDER | PLOT_SHOW_X_AXIS | PLOT_SHOW_Y_AXIS);
    ~wxPlotWindow() override;

    void Add(wxPlotCurve* curve);
    void Delete(wxPlotCurve* curve);
    size_t GetCount() const { return curves.size(); }
    wxPlotCurve* GetAt(size_t index) const { return index < curves.size() ? curves[index] : nullptr; }
    const std::vector<wxPlotCurve*>& GetCurves() const { return curves; }

    void SetCurrentCurve(wxPlotCurve* curve);
    wxPlotCurve* GetCurrentCurve() const { return current; }

    void MoveCurve(wxPlotCurve* curve, int pixels);
    void ScaleCurve(wxPlotCurve* curve, double factor);

    void SetUnitsPerValue(double upv);
    double GetUnitsPerValue() const { return unitsPerValue; }
    // Ignores a zoom that is not a positive finite number: the plot would have
    // no columns to draw.
    void SetZoom(double zoom);
    double GetZoom() const { return zoom; }

    void SetPlotTitle(const wxString& title, const wxFont& font, const wxColour& colour);
    wxStaticText* GetTitleText() const { return titleText; }

    void RefreshXAxis();
    void RefreshYAxis();

    wxPlotArea* GetArea() const { return area; }
    wxPlotXAxisArea* GetXAxis() const { return xAxis; }
    wxPlotYAxisArea* GetYAxis() const { return yAxis; }
    // The horizontal view start in pixels.
    int GetViewStartPixels() const;

    // Lays the children out in the client area: the scrolled range is the
    // plot's, not the layout's.
    bool Layout() override;

private:
    friend class wxPlotArea;

    void BuildTitleRow();
    void UpdateScrollRange();
    // The largest end x of the curves, 0 when none is positive.
    double MaxEndX() const;
    void SetHorizontalRange(double units, int position);

    void OnEnlarge(wxCommandEvent& event);
    void OnShrink(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);
    void OnZoomIn(wxCommandEvent& event);
    void OnZoomOut(wxCommandEvent& event);
    void OnScroll(wxScrollWinEvent& event);

    double unitsPerValue = 1.0;
    double zoom = 1.0;
    std::vector<wxPlotCurve*> curves;
    wxPlotArea* area = nullptr;
    wxPlotXAxisArea* xAxis = nullptr;
    wxPlotYAxisArea* yAxis = nullptr;
    wxPlotCurve* current = nullptr;
    wxString titleString;
    wxFont titleFont;
    wxColour titleColour;
    wxStaticText* titleText = nullptr;
    wxBoxSizer* plotColumn = nullptr;

    wxDECLARE_EVENT_TABLE();
};
