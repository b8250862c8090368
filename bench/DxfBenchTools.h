// Writing generated DXF drawings for the benchmarks: group pairs, points and
// the opening of a drawing.
#ifndef DxfBenchTools_HeaderFile
#define DxfBenchTools_HeaderFile

#include <ostream>
#include <string>

namespace DxfBench
{
  //! One group: its code right-aligned in three columns, then its value.
  inline void Group(std::ostream& theStream, const int theCode, const std::string& theValue)
  {
    theStream << (theCode < 10 ? "  " : theCode < 100 ? " " : "") << theCode << "\n" << theValue << "\n";
  }

  //! The opening of an entity record of theType on layer "0".
  inline void Entity(std::ostream& theStream, const char* theType)
  {
    Group(theStream, 0, theType);
    Group(theStream, 8, "0");
  }

  //! A point of groups theCode, theCode + 10 and theCode + 20.
  inline void Point(std::ostream& theStream, const int theCode, const double theX, const double theY, const double theZ = 0.0)
  {
    Group(theStream, theCode, std::to_string(theX));
    Group(theStream, theCode + 10, std::to_string(theY));
    Group(theStream, theCode + 20, std::to_string(theZ));
  }

  //! The HEADER section of an R2000 drawing, with its unit when theUnits
  //! is not negative.
  inline void Header(std::ostream& theStream, const int theUnits = -1)
  {
    Group(theStream, 0, "SECTION");
    Group(theStream, 2, "HEADER");
    Group(theStream, 9, "$ACADVER");
    Group(theStream, 1, "AC1015");
    if (theUnits >= 0)
    {
      Group(theStream, 9, "$INSUNITS");
      Group(theStream, 70, std::to_string(theUnits));
    }
    Group(theStream, 0, "ENDSEC");
  }
}

#endif
