#ifndef HealTestTools_HeaderFile
#define HealTestTools_HeaderFile

// Shared by the tests of checking, healing and processing: the broken
// shapes of tests/data/heal and what admesh says of a mesh.

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Shape.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace HealTestTools
{
  //! The fixture theName (without extension) of tests/data/heal.
  inline TopoDS_Shape ReadFixture(const char* theName)
  {
    TopoDS_Shape aShape;
    const std::string aPath = std::string(ZELVORA_HEAL_DATA) + "/" + theName + ".brep";
    EXPECT_TRUE(BRepTools::Read(aShape, aPath.c_str(), BRep_Builder())) << aPath;
    return aShape;
  }

  //! What admesh -e prints of an STL file; Disconnected stays -1 and
  //! Volume NaN when admesh cannot be run.
  struct AdmeshFacts
  {
    int Disconnected = -1;
    double Volume = NAN;
  };

  inline AdmeshFacts Admesh(const std::string& thePath)
  {
    AdmeshFacts aFacts;
#ifdef ZELVORA_ADMESH
    const std::string aCommand = std::string(ZELVORA_ADMESH) + " -e '" + thePath + "' 2>&1";
    FILE* aPipe = popen(aCommand.c_str(), "r");
    if (aPipe == nullptr)
      return aFacts;
    char aLine[512];
    while (std::fgets(aLine, sizeof(aLine), aPipe) != nullptr)
    {
      if (const char* aField = std::strstr(aLine, "Total disconnected facets"))
        aFacts.Disconnected = std::atoi(std::strchr(aField, ':') + 1);
      if (const char* aField = std::strstr(aLine, "Volume   :"))
        aFacts.Volume = std::atof(aField + std::strlen("Volume   :"));
    }
    pclose(aPipe);
#else
    (void)thePath;
#endif
    return aFacts;
  }
}

#endif
