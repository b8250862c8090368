#ifndef MeasureFaceMesh_HeaderFile
#define MeasureFaceMesh_HeaderFile

#include <MeshData_Adaptor.h>
#include <MeshData_Data.h>

#include <BRep_Tool.hxx>
#include <NCollection_Vec4.hxx>
#include <Poly_Triangulation.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pnt.hxx>

#include <cmath>
#include <type_traits>

//! The elements of one face's mesh in model coordinates, for the measurements.
//! A face carrying the document's mesh container gives that container's own
//! elements (triangles and quadrangles), not the bounding-box proxy it keeps
//! in the kernel's arrays; a plain triangulation gives its triangles.
//! Elements whose node indices lie outside the node array, or whose nodes are
//! not finite (or too far out to measure), are skipped and counted, so a broken file cannot stop a
//! measurement nor poison it with NaN.
class MeasureFaceMesh
{
public:
  //! Element visitor: theNbNodes is 3 or 4; thePnts are placed by the face
  //! location, in the element's node order (flipped when theToOrient is set
  //! and the face is reversed or mirrored, as presented). A visitor that
  //! returns a bool ends the walk by returning false.
  //! Returns false when the face has no triangulation.
  template <class VisitorT>
  static bool Visit(const TopoDS_Face& theFace, const bool theToOrient, VisitorT& theVisitor, int& theNbSkipped)
  {
    TopLoc_Location aLoc;
    const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(theFace, aLoc);
    if (aTris.IsNull())
      return false;
    const TopAbs_Orientation anOrient = theToOrient ? theFace.Orientation() : TopAbs_FORWARD;
    if (const MeshData_Data* aMesh = dynamic_cast<const MeshData_Data*>(aTris.get()))
    {
      const MeshData_Adaptor<MeshData_Data> anAdaptor(*aMesh, aLoc, anOrient);
      visitAdaptor(anAdaptor, theToOrient, theVisitor, theNbSkipped);
    }
    else
    {
      const MeshData_Adaptor<Poly_Triangulation> anAdaptor(*aTris, aLoc, anOrient);
      visitAdaptor(anAdaptor, theToOrient, theVisitor, theNbSkipped);
    }
    return true;
  }

  //! Coordinates beyond this cannot be measured: their squared distances overflow.
  static constexpr double THE_MAX_COORD = 1.0e150;

  //! True when every coordinate of the point is finite and within THE_MAX_COORD.
  static bool IsUsable(const gp_Pnt& thePnt)
  {
    return std::abs(thePnt.X()) <= THE_MAX_COORD && std::abs(thePnt.Y()) <= THE_MAX_COORD
        && std::abs(thePnt.Z()) <= THE_MAX_COORD;
  }

private:
  template <class AdaptorT, class VisitorT>
  static void visitAdaptor(const AdaptorT& theAdaptor, const bool theToOrient, VisitorT& theVisitor,
                           int& theNbSkipped)
  {
    const int aNodeLower = theAdaptor.NodeLower();
    const int aNodeUpper = theAdaptor.NodeUpper();
    const bool aHasTrsf = theAdaptor.HasTrsf();
    gp_Pnt aPnts[4];
    NCollection_Vec4<int> anElem;
    for (int anElemIter = theAdaptor.ElemLower(); anElemIter <= theAdaptor.ElemUpper(); ++anElemIter)
    {
      if (theToOrient)
        theAdaptor.ElementOriented(anElem, anElemIter);
      else
        anElem = theAdaptor.Element(anElemIter);
      const int aNbNodes = anElem[3] == -1 ? 3 : 4;
      bool isValid = true;
      for (int aNodeIter = 0; aNodeIter < aNbNodes && isValid; ++aNodeIter)
      {
        const int aNode = anElem[aNodeIter];
        if (aNode < aNodeLower || aNode > aNodeUpper)
        {
          isValid = false;
          break;
        }
        aPnts[aNodeIter] = aHasTrsf ? theAdaptor.TransformedPnt(theAdaptor.NodePnt(aNode)) : gp_Pnt(theAdaptor.NodePnt(aNode));
        isValid = IsUsable(aPnts[aNodeIter]);
      }
      if (!isValid)
      {
        ++theNbSkipped;
        continue;
      }
      if (!visitElement(theVisitor, aPnts, aNbNodes))
        return;
    }
  }

  //! Calls the visitor; false when it asks to stop.
  template <class VisitorT>
  static bool visitElement(VisitorT& theVisitor, const gp_Pnt* thePnts, const int theNbNodes)
  {
    if constexpr (std::is_same<decltype(theVisitor(thePnts, theNbNodes)), bool>::value)
      return theVisitor(thePnts, theNbNodes);
    else
    {
      theVisitor(thePnts, theNbNodes);
      return true;
    }
  }
};

#endif
