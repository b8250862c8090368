#ifndef DxfData_TranslateCell_HeaderFile
#define DxfData_TranslateCell_HeaderFile

#include <NCollection_DataMap.hxx>
#include <NCollection_IndexedDataMap.hxx>
#include <Standard_Transient.hxx>
#include <TColStd_HSequenceOfInteger.hxx>
#include <TColStd_HSequenceOfTransient.hxx>
#include <TColgp_HSequenceOfPnt.hxx>
#include <TopoDS_Shape.hxx>

//! Hasher of edge keys (the two vertex numbers of a cell edge): (a, b) and
//! (b, a) land in the same bucket and are equal, so the cell on the other
//! side of an edge finds it by its own key.
struct DxfData_PointsMapHasher
{
  static int HashCode(const quorvane::handle<TColStd_HSequenceOfInteger>& theKey, const int theUpperBound);
  //! True when every number of theFirst occurs in theSecond.
  static bool IsEqual(const quorvane::handle<TColStd_HSequenceOfInteger>& theFirst,
                      const quorvane::handle<TColStd_HSequenceOfInteger>& theSecond);
};

//! Edge key to the edge made for it, for one set of cells.
typedef NCollection_DataMap<quorvane::handle<TColStd_HSequenceOfInteger>, TopoDS_Shape, DxfData_PointsMapHasher> DxfData_PointsMap;

//! Cells of four corners (3DFACE records, the quadrilaterals and faces of
//! polyline meshes) into boundary curves and shapes. The analysis finds
//! what a cell really is (a point, a segment, a triangle, a quadrilateral or
//! the two triangles of a self-crossing one); the shape step makes each
//! edge once per set of cells and hands it, reversed, to the next cell with
//! the same two vertex numbers, so neighbouring faces share their edges.
//! One tool and one map serve one set of cells.
class DxfData_TranslateCell : public Standard_Transient
{
  QRV_DEFINE_RTTI(DxfData_TranslateCell, Standard_Transient)
public:
  //! The boundary of the cell of theCorners (four points, or four vertices)
  //! numbered theNumbers: curves in boundary order, or one point when all
  //! corners coincide. theSplit is 5 for one closed chain; otherwise the
  //! curves before it bound one triangle and those from it on the other.
  //! Null when the input is not four corners.
  quorvane::handle<TColStd_HSequenceOfTransient> MakeGeometry(DxfData_PointsMap& theMap,
                                                              const quorvane::handle<Standard_Transient>& theCorners,
                                                              const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers,
                                                              int& theSplit);
  //! The analysis of MakeGeometry on four points; an empty list when they
  //! all coincide.
  quorvane::handle<TColStd_HSequenceOfTransient> AnalysisFace3d(DxfData_PointsMap& theMap,
                                                                const quorvane::handle<TColgp_HSequenceOfPnt>& thePoints,
                                                                const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers,
                                                                int& theSplit);
  //! The shape of the cell of theVertices (four vertices) numbered
  //! theNumbers: a vertex, an edge, a wire, a planar face, a face on the
  //! bilinear patch of its corners, or the two triangles of a self-crossing
  //! cell. Null when nothing was made.
  TopoDS_Shape MakeShape(DxfData_PointsMap& theMap, const quorvane::handle<Standard_Transient>& theVertices,
                         const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers);
  //! The shape bounded by theCurves (a boundary or one part of it).
  TopoDS_Shape CreateOneShape(DxfData_PointsMap& theMap, const quorvane::handle<Standard_Transient>& theVertices,
                              const quorvane::handle<TColStd_HSequenceOfInteger>& theNumbers,
                              const quorvane::handle<TColStd_HSequenceOfTransient>& theCurves);

  //! Each cell-edge curve made or reused by the analysis, to its edge key.
  NCollection_IndexedDataMap<quorvane::handle<Standard_Transient>, quorvane::handle<Standard_Transient>> CurveKeys;
};

#endif
