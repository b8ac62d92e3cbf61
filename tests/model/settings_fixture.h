// Test fixture that sets the process-wide device and general settings and
// restores them afterwards, so no test depends on another's order.
#pragma once

#include "model/vantrel_config.h"

#include <gtest/gtest.h>

class device_settings_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_device_ = current_device;
        saved_settings_ = device_general_settings;
        current_device = 1;
        device_general_settings = general_settings();
    }
    void TearDown() override
    {
        current_device = saved_device_;
        device_general_settings = saved_settings_;
    }

    void use_device(device_type device) { current_device = device; }

private:
    device_type saved_device_ = 0;
    general_settings saved_settings_;
};
