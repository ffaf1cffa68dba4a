#pragma once

namespace Platform {

class Data;
class PuppetDesign;

/// Adds the sequences to a design that has its parts, numbering their frames one after another.
void ReadSequences(const Data& written, PuppetDesign& design);

}  // namespace Platform
