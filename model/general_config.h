// The one shape of the three general-parameters classes (lv6430_config,
// lv6451x_config, lv6462x_config): a working and a saved copy of the
// device's settings block, the derived battery limit, and the steps of
// resetting, loading and saving, which are the same on every device. What
// differs is data (the settings block with its defaults, the limit before the
// first calculation) and each device's own calculation, attributes and C
// text.
//
// Invariants:
//   (1) set_defaults() is the one way back to the defaults: both copies hold
//       the block's defaults, max_vbatr the device's first limit,
//       vbatr_clamped 0 and valid 1, and the defaults are published.
//   (2) A load is set_defaults(), then the device's reading of the file into
//       the working copy; the saved copy then keeps what the file asked for.
//       Only a file read as valid is calculated, and the limits of that
//       calculation reach the working copy and the published settings alone,
//       each lowered battery voltage and each other setting the calculation
//       uses otherwise with a note for the log.
//   (3) save_xml writes the saved copy: what the user committed, never an
//       uncommitted Apply nor a load's limits.
//   (4) The editors edit the working copy and commit it whole to the saved
//       copy; the C text is written from the working copy after a
//       recalculation (each device's gen_c_body).
#pragma once

#include "model/general_config_util.h"
#include "model/vantrel_config.h"

#include <cstdint>
#include <string>
#include <type_traits>

class TiXmlElement;

template <class Settings, class Base = vantrel_config>
class general_config : public Base {
    static_assert(std::is_base_of_v<vantrel_config, Base>, "a line-interface preset");

public:
    Settings working_copy;
    Settings saved_copy;
    // The highest ringing battery voltage that part and converter allow, in
    // volts, as the last calculation found it.
    double max_vbatr;
    // 1 when the last calculation lowered the requested ringing battery
    // voltage to max_vbatr; the editors tell the user and clear it.
    uint8_t vbatr_clamped = 0;

    void set_defaults()
    {
        working_copy = Settings();
        max_vbatr = first_max_vbatr_;
        vbatr_clamped = 0;
        this->valid = 1;
        publish_settings();
        saved_copy = working_copy;
    }

    // Checks and derives the working copy, fills its register image and
    // publishes; returns 0.
    virtual int calc_params() = 0;
    // Writes device_general_settings from the working copy and max_vbatr.
    // An editor window's copy writes nothing: the DC feed and ringing
    // calculations go on reading the committed general parameters until OK
    // commits the copy.
    void publish_settings()
    {
        if (!is_editor_copy_)
            write_published_settings();
    }

    void load_xml(TiXmlElement* element, unsigned xml_version) final
    {
        set_defaults();
        read_settings(element, xml_version);
        saved_copy = working_copy;
        if (this->valid) {
            calc_params();
            note_lowered_batteries(battery_requests_of(saved_copy), battery_requests_of(working_copy));
            note_settings_used_otherwise([this](TiXmlElement* e) { write_settings(e, saved_copy); },
                                         [this](TiXmlElement* e) { write_settings(e, working_copy); });
        }
        publish_settings();
    }
    // `name` is read by no preset.
    void save_xml(TiXmlElement* element, const std::string&) final { write_settings(element, saved_copy); }
    void gen_script_text(std::string&) final {}
    // The general parameters take no part in the preset-name check.
    bool check_strings(const std::string&, const std::string&) final { return false; }

protected:
    // The device's constructor ends with set_defaults(), which needs its
    // publish_settings.
    general_config(device_type index, double first_max_vbatr)
        : max_vbatr(first_max_vbatr), first_max_vbatr_(first_max_vbatr)
    {
        this->device_index = index;
    }

    // The device's part of publish_settings.
    virtual void write_published_settings() = 0;

    // Reads the file over the defaults in the working copy; a value out of
    // range is replaced and clears valid.
    virtual void read_settings(TiXmlElement* element, unsigned xml_version) = 0;
    // Writes `block`'s attributes.
    virtual void write_settings(TiXmlElement* element, const Settings& block) const = 0;
    // The requested battery voltages of `block`.
    virtual battery_requests battery_requests_of(const Settings& block) const = 0;

    // Steps every device's calculation takes alike, on the working copy.
    // The battery requests against max_vbatr: a lowered ringing voltage is
    // only told (vbatr_clamped), a lowered on-hook voltage makes the settings
    // invalid; then both voltage words.
    void derive_battery_words(double& vbatr_requested, double& vbath_requested)
    {
        Settings& w = working_copy;
        vbatr_clamped = limit_battery_voltage(max_vbatr, vbatr_requested, w.vbatr_out) ? 1 : 0;
        if (limit_battery_voltage(max_vbatr, vbath_requested, w.vbath_out))
            this->valid = 0;
        w.vbatr_reg = battery_word(w.vbatr_out, this->valid);
        w.vbath_reg = battery_word(w.vbath_out, this->valid);
    }
    // The power alarm: inputs out of range are replaced (check_power_alarm),
    // then P_TH_HVIC and COEF_P_HVIC, the latter with the device's steps and
    // scale (see thermal_coeff_word).
    void derive_power_alarm_words(double& thresh_mw, double& tau_ms, double steps, double scale)
    {
        check_power_alarm(thresh_mw, tau_ms, this->valid);
        working_copy.p_th_hvic = power_threshold_word(thresh_mw);
        working_copy.coeff_p_hvic = thermal_coeff_word(tau_ms, steps, scale);
    }

    bool is_editor_copy_ = false;

private:
    double first_max_vbatr_;
};

// editor_copy and commit_copy of a general-parameters class `cls`: the copy
// publishes nothing, and the commit publishes what it took.
#define GENERAL_EDITOR_COPY(cls)                                                        \
    std::unique_ptr<xml_config> editor_copy() const override                            \
    {                                                                                   \
        auto copy = std::make_unique<cls>(*this);                                       \
        copy->is_editor_copy_ = true;                                                   \
        return copy;                                                                    \
    }                                                                                   \
    void commit_copy(const xml_config& copy) override                                   \
    {                                                                                   \
        *this = dynamic_cast<const cls&>(copy);                                         \
        is_editor_copy_ = false;                                                        \
        publish_settings();                                                             \
    }
