#pragma once

#include "objection.h"

// GNOME's do-not-disturb: its notification banners turned off
// (org.gnome.desktop.notifications show-banners), read through GSettings.
namespace GnomeSettings {

Objection bannersOff();

}
