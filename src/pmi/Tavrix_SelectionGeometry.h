#ifndef Tavrix_SelectionGeometry_HeaderFile
#define Tavrix_SelectionGeometry_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <gp_Pnt.hxx>

//! The pieces of PMI lines as last drawn, in world coordinates after any
//! transform persistence: straight segments and filled triangles (arrow
//! heads). The drawing refills it every frame; the segments turn it into
//! sensitive entities.
class Tavrix_SelectionGeometry : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_SelectionGeometry, Standard_Transient)
public:
  struct Segment
  {
    gp_Pnt First, Second;
  };
  struct Triangle
  {
    gp_Pnt First, Second, Third;
  };

  void Clear()
  {
    mySegments.Clear();
    myTriangles.Clear();
  }
  bool IsEmpty() const { return mySegments.IsEmpty() && myTriangles.IsEmpty(); }

public:
  NCollection_Sequence<Segment> mySegments;
  NCollection_Sequence<Triangle> myTriangles;
};

#endif
