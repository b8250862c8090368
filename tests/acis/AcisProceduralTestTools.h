#ifndef AcisProceduralTestTools_HeaderFile
#define AcisProceduralTestTools_HeaderFile

#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The spline surfaces saved by their definition (tests/data/acis/procedural).
namespace AcisTest
{
  //! The fixture theName at version 700.
  inline std::string ProceduralFixture(const std::string& theName)
  {
    return ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/procedural/" + theName + "_700.sat");
  }

  //! The file as written, and written by our writer as SAT at 21500 and as
  //! SAB at 700 and 21500.
  inline std::vector<std::string> Forms(const std::string& theBytes)
  {
    return { theBytes, Write(Read(theBytes), true, 21500), Write(Read(theBytes), false, 700),
             Write(Read(theBytes), false, 21500) };
  }

  //! The fixture theName with theFrom replaced by theTo.
  inline std::string EditedFixture(const std::string& theName, const std::string& theFrom, const std::string& theTo)
  {
    std::string aBytes = ProceduralFixture(theName);
    const size_t aPos = aBytes.find(theFrom);
    EXPECT_NE(std::string::npos, aPos) << theFrom;
    if (aPos != std::string::npos)
      aBytes.replace(aPos, theFrom.size(), theTo);
    return aBytes;
  }

  inline bool Holds(const std::vector<std::string>& theMessages, const std::string& theText)
  {
    return std::find(theMessages.begin(), theMessages.end(), theText) != theMessages.end();
  }
}

#endif
