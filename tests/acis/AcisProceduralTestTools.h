#ifndef AcisProceduralTestTools_HeaderFile
#define AcisProceduralTestTools_HeaderFile

#include "AcisShapeTestTools.h"
#include "AcisTestTools.h"

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Face.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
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

  //! The fixture theName in every form on disk: SAT and SAB at 700 and 21500.
  inline std::vector<std::string> FixtureForms(const std::string& theName)
  {
    std::vector<std::string> aForms;
    for (const char* aForm : { "_700.sat", "_21500.sat", "_700.sab", "_21500.sab" })
    {
      aForms.push_back(ReadFile(std::string(ZELVORA_ACIS_TEST_DATA) + "/procedural/" + theName + aForm));
      EXPECT_FALSE(aForms.back().empty()) << theName << aForm;
    }
    return aForms;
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

  //! The distance of a point from a closed form.
  using Distance = std::function<double(const gp_Pnt&)>;

  //! The largest distance from theSurface to theClosedForm over a grid of
  //! 100 x 100 points of [theU1, theU2] x [theV1, theV2].
  inline double LargestGap(const quorvane::handle<Geom_Surface>& theSurface, const double theU1, const double theU2,
                           const double theV1, const double theV2, const Distance& theClosedForm)
  {
    double aGap = 0.0;
    for (int anI = 0; anI < 100; ++anI)
      for (int aJ = 0; aJ < 100; ++aJ)
        aGap = std::max(aGap, theClosedForm(theSurface->Value(theU1 + (theU2 - theU1) * anI / 99.0,
                                                              theV1 + (theV2 - theV1) * aJ / 99.0)));
    return aGap;
  }

  //! The same over theFace's parameter bounds.
  inline double LargestGap(const TopoDS_Face& theFace, const Distance& theClosedForm)
  {
    double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
    BRepTools::UVBounds(theFace, aU1, aU2, aV1, aV2);
    return LargestGap(BRep_Tool::Surface(theFace), aU1, aU2, aV1, aV2, theClosedForm);
  }

  inline bool Holds(const std::vector<std::string>& theMessages, const std::string& theText)
  {
    return std::find(theMessages.begin(), theMessages.end(), theText) != theMessages.end();
  }
}

#endif
