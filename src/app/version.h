/*
 * Names the program and its version in compile-time texts.
 */
#pragma once

namespace app {

constexpr const char* ApplicationTitle = "Quorvel Critical Path Project Planning & Management";
constexpr const char* VersionNumber = "2.0";
constexpr const char* VersionLetter = "e";
// Written out in full, so change it together with the number and letter. The start-up code
// compares it with the stored "welcomed" value, and a new text brings the first-run topic up once
// more.
constexpr const char* VersionText = "Version 2.0e";
constexpr const char* DesignCaption = "Quorvel critical path project planning";

}  // namespace app
