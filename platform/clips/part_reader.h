#pragma once

namespace Platform {

class Data;
class PuppetDesign;

/// Fills in a design's drawings, parts and drawing order from its `art`, `origin` and `parts`.
void ReadParts(const Data& written, PuppetDesign& design);

}  // namespace Platform
