// The application object and the start of a run.
#pragma once

#include <wx/app.h>

class vantrel_api_tool_frame;

class MyApp : public wxApp {
public:
    MyApp();
    bool OnInit() override;

    // Whether tree items carry icons; always on.
    bool show_images;
};

// Creates, titles and shows the main frame (the product selector runs inside
// the frame's constructor) and writes the start-up lines into its log.
vantrel_api_tool_frame* create_main_frame();
