#pragma once

#include <string>
#include <string_view>

/// The player's preferences and saves: texts, integers and floats by key, kept in one file in the data folder. Changes
/// reach the disk within a second, off the main thread. A key of another kind reads as missing.
namespace Platform::Prefs {

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

void SetString(std::string_view key, std::string value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);
void DeleteAll();

/// Returns once every change is on disk, or the failure has been logged.
void Flush();
/// True while the changes cannot be written, as when the disk is full. They are tried again every few seconds.
bool Failing();
/// The stored value as JSON, shortened and escaped for a message; empty when the key is missing.
std::string Quoted(std::string_view key);

}  // namespace Platform::Prefs
