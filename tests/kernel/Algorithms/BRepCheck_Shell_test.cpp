// Shell checks: closed when every edge has two faces, open with a free
// edge, multiply connected with more; coherent when each edge is run once
// each way, and pointing outwards when closed.

#include <BRepCheck_Shell.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
  TopoDS_Shell firstShell(const TopoDS_Shape& theShape)
  {
    return TopoDS::Shell(TopExp_Explorer(theShape, TopAbs_SHELL).Current());
  }

  //! A new shell of theShape's faces, each passed through theEdit (which
  //! may drop it by returning null, or add more to the list).
  TopoDS_Shell rebuilt(const TopoDS_Shape& theShape,
                       const std::function<void(int, const TopoDS_Shape&, std::vector<TopoDS_Shape>&)>& theEdit)
  {
    std::vector<TopoDS_Shape> aFaces;
    int anIndex = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      theEdit(anIndex++, anExp.Current(), aFaces);
    TopoDS_Shell aShell;
    BRep_Builder aBuilder;
    aBuilder.MakeShell(aShell);
    for (const TopoDS_Shape& aFace : aFaces)
      aBuilder.Add(aShell, aFace);
    return aShell;
  }
}

TEST(BRepCheck_Shell, ClosureAndOrientationOfShells)
{
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1.0, 2.0, 3.0).Shape();
  const auto keep = [](int, const TopoDS_Shape& theFace, std::vector<TopoDS_Shape>& theOut) {
    theOut.push_back(theFace);
  };
  struct Case
  {
    const char* Name;
    TopoDS_Shell Shell;
    BRepCheck_Status Closed, Orientation;
  } aCases[] = {
    {"Box", firstShell(aBox), BRepCheck_NoError, BRepCheck_NoError},
    {"Cylinder", firstShell(BRepPrimAPI_MakeCylinder(1.0, 2.0).Shape()), BRepCheck_NoError, BRepCheck_NoError},
    {"SphereWithPoles", firstShell(BRepPrimAPI_MakeSphere(2.0).Shape()), BRepCheck_NoError, BRepCheck_NoError},
    {"BoxRebuilt", rebuilt(aBox, keep), BRepCheck_NoError, BRepCheck_NoError},
    {"OneFaceMissing",
     rebuilt(aBox, [](int i, const TopoDS_Shape& f, std::vector<TopoDS_Shape>& o) { if (i != 2) o.push_back(f); }),
     BRepCheck_NotClosed, BRepCheck_NoError},
    {"OneFaceReversed",
     rebuilt(aBox, [](int i, const TopoDS_Shape& f, std::vector<TopoDS_Shape>& o) { o.push_back(i == 4 ? f.Reversed() : f); }),
     BRepCheck_NoError, BRepCheck_BadOrientation},
    {"InsideOut", rebuilt(aBox, [](int, const TopoDS_Shape& f, std::vector<TopoDS_Shape>& o) { o.push_back(f.Reversed()); }),
     BRepCheck_NoError, BRepCheck_BadOrientation},
    {"FaceTwice",
     rebuilt(aBox, [](int i, const TopoDS_Shape& f, std::vector<TopoDS_Shape>& o) {
       o.push_back(f);
       if (i == 0)
         o.push_back(f.Reversed());
     }),
     BRepCheck_InvalidMultiConnexity, BRepCheck_BadOrientation},
    {"Empty", rebuilt(aBox, [](int, const TopoDS_Shape&, std::vector<TopoDS_Shape>&) {}), BRepCheck_EmptyShell,
     BRepCheck_EmptyShell},
  };
  for (Case& aCase : aCases)
  {
    BRepCheck_Shell aCheck(aCase.Shell);
    EXPECT_EQ(aCheck.Closed(Standard_False), aCase.Closed) << aCase.Name;
    EXPECT_EQ(aCheck.Orientation(Standard_False), aCase.Orientation) << aCase.Name;
    EXPECT_EQ(aCheck.Closed(Standard_True), aCase.Closed) << aCase.Name; // asked again
  }
}
