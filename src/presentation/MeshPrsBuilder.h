#ifndef MeshPrsBuilder_HeaderFile
#define MeshPrsBuilder_HeaderFile

#include "MeshData_Adaptor.h"
#include "MeshData_DataRange.h"
#include "MeshData_ScalarProperty.h"
#include "MeshData_Vec3Property.h"

#include <Graphic3d_ArrayOfPoints.hxx>
#include <Graphic3d_ArrayOfSegments.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Texture2D.hxx>
#include <NCollection_Vector.hxx>
#include <TopoDS_Shape.hxx>

//! Turns the meshes carried by the faces of a shape into graphic arrays:
//! shaded triangles, mesh edges, free boundaries, free nodes and vector
//! fields, and makes the colour-scale texture that shows scalar quantities.
//! Stateless: every call walks the shape again and returns new arrays.
class MeshPrsBuilder
{
public:
  //! What the caller wants drawn.
  struct PrsProperties
  {
    quorvane::handle<MeshData_ScalarProperty> Property; //!< quantity shown through the colour scale, or null
    int NbSteps;        //!< texels of the colour-scale texture
    float ShrinkFactor; //!< strictly inside (0, 1): elements shrink toward their centre
    bool ToMapColors;   //!< node colours become vertex colours
    bool ToMapUV;       //!< node texture coordinates become vertex texels
    bool ToSkipNormals; //!< no normal attribute
    bool IsFlatShading; //!< one normal per element (split layout)
    bool IsTopDown;     //!< texture images are top-down: v is written as 1 - v

    PrsProperties()
    : NbSteps(128), ShrinkFactor(-1.0f), ToMapColors(false), ToMapUV(false), ToSkipNormals(false),
      IsFlatShading(false), IsTopDown(false)
    {
    }
  };

  //! Counters accumulated over calls; zeroed by the caller.
  struct PrsTriInfo
  {
    int NbVertices;
    int NbEdges;
    int NbTriangles;
    int NbQuads;
    bool WithNormals;
    bool WithColors;
    bool WithTexels;

    PrsTriInfo()
    : NbVertices(0), NbEdges(0), NbTriangles(0), NbQuads(0), WithNormals(false), WithColors(false), WithTexels(false)
    {
    }
  };

  //! Hasher of segment keys: a segment and its reverse are one key.
  struct SegmentsHasher
  {
    static int HashCode(const NCollection_Vec2<int>& theKey, const int theUpperBound)
    {
      const unsigned int aSum = unsigned(theKey.x()) + unsigned(theKey.y());
      return int((aSum & 0x7FFFFFFFu) % unsigned(theUpperBound)) + 1;
    }
    static bool IsEqual(const NCollection_Vec2<int>& theKey1, const NCollection_Vec2<int>& theKey2)
    {
      return (theKey1.x() == theKey2.x() && theKey1.y() == theKey2.y())
          || (theKey1.x() == theKey2.y() && theKey1.y() == theKey2.x());
    }
  };

public:
  // Shaded arrays -----------------------------------------------------------

  //! All mesh containers and plain triangulations of the shape's faces; null when there is no vertex.
  static quorvane::handle<Graphic3d_ArrayOfTriangles> CreateShadedMesh(const TopoDS_Shape& theShape,
                                                                      const PrsProperties& theProps,
                                                                      PrsTriInfo& theInfo);

  //! Every face of every volume element of the shape's volume meshes.
  static quorvane::handle<Graphic3d_ArrayOfTriangles> CreateShadedVolumeMesh(const TopoDS_Shape& theShape,
                                                                            const PrsProperties& theProps,
                                                                            PrsTriInfo& theInfo);

  //! One face: counts it into theInfo with a null array, fills it otherwise.
  template <class AdaptorT>
  static void AddShadedMesh(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                            const AdaptorT& theAdaptor,
                            const TopLoc_Location& theLoc,
                            const MeshData_DataRange& theRange,
                            const PrsProperties& theProps,
                            PrsTriInfo& theInfo);

  //! Area-weighted node normals of the shared layout, carried into the face placement.
  template <class AdaptorT>
  static void ReconstructNormals(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                                 const AdaptorT& theAdaptor,
                                 const MeshData_DataRange& theRange,
                                 const int theFirstVertex);

  // Edges, boundaries, free nodes -------------------------------------------

  //! Every distinct edge of every mesh view, indexed; null when no view contributed a node.
  static quorvane::handle<Graphic3d_ArrayOfSegments> CreateMeshEdges(const TopoDS_Shape& theShape);

  //! Segments used by exactly one element; null when there is none.
  static quorvane::handle<Graphic3d_ArrayOfSegments> CreateFaceBoundaries(const TopoDS_Shape& theShape);

  //! Nodes no element uses, as points; null when there is none.
  static quorvane::handle<Graphic3d_ArrayOfPoints> CreateFreeNodes(const TopoDS_Shape& theShape,
                                                                  const PrsProperties& theProps);

  //! With a null array, adds to the counters; otherwise appends vertices and edges.
  template <class AdaptorT>
  static void AddMeshEdges(const quorvane::handle<Graphic3d_ArrayOfSegments>& theArray,
                           const AdaptorT& theAdaptor,
                           const MeshData_DataRange& theRange,
                           int& theNbVertices,
                           int& theNbEdges);

  //! Appends the two end points of every segment used by exactly one element.
  template <class AdaptorT>
  static void AddFaceBoundaries(NCollection_Vector<NCollection_Vec3<float>>& thePoints,
                                const AdaptorT& theAdaptor,
                                const MeshData_DataRange& theRange);

  // Vector field -------------------------------------------------------------

  //! Arrows of a vector quantity; both handles stay untouched when nothing is drawn.
  static void CreateVec3Field(quorvane::handle<Graphic3d_ArrayOfSegments>& theShafts,
                              quorvane::handle<Graphic3d_ArrayOfTriangles>& theHeads,
                              const TopoDS_Shape& theShape,
                              const quorvane::handle<MeshData_Vec3Property>& theProperty);

  // Colours and colour scale --------------------------------------------------

  //! The colour-scale texture: a grey row for missing values below the scale row.
  static quorvane::handle<Graphic3d_Texture2D> CreateColorscaleTexture(const int theNbSteps,
                                                                      const bool theIsGray,
                                                                      const double theMin,
                                                                      const double theMax,
                                                                      const bool theIsReversed);

  //! Node colours, darkened to 70 %, onto the vertices of the range.
  template <class AdaptorT>
  static void mapNodalColors(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                             const AdaptorT& theAdaptor,
                             const MeshData_DataRange& theRange,
                             const int theFirstVertex);

  //! Nodal values as colour-scale texels onto the vertices of the range.
  static void mapNodalProps(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                            const MeshData_DataRange& theRange,
                            const PrsProperties& theProps,
                            const quorvane::handle<MeshData_ScalarProperty>& theProp,
                            const int theFirstVertex);

  // Pieces of the shaded builders --------------------------------------------

  template <class AdaptorT>
  static void fillTriangles(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray,
                            const AdaptorT& theAdaptor,
                            const gp_Trsf& theTrsf,
                            const MeshData_DataRange& theRange,
                            const PrsProperties& theProps,
                            const quorvane::handle<MeshData_ScalarProperty>& theProp);

  template <class AdaptorT>
  static void addVerticesPos(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                             const AdaptorT& theAdaptor, const int theLower, const int theUpper);
  template <class AdaptorT>
  static void addVerticesPosNorm(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                 const AdaptorT& theAdaptor, const int theLower, const int theUpper);
  template <class AdaptorT>
  static void addVerticesPosUv(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                               const AdaptorT& theAdaptor, const int theLower, const int theUpper,
                               const bool theIsTopDown);
  template <class AdaptorT>
  static void addVerticesPosNormUv(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                   const AdaptorT& theAdaptor, const int theLower, const int theUpper,
                                   const bool theIsTopDown);

  template <class AdaptorT>
  static void fillIndices(const quorvane::handle<Graphic3d_ArrayOfTriangles>& theTriArray,
                          const quorvane::handle<Graphic3d_ArrayOfTriangles>& theQuadArray,
                          const AdaptorT& theAdaptor,
                          const MeshData_DataRange& theRange,
                          const int theFirstVertex);

  template <class AdaptorT>
  static NCollection_Vec3<float> calculateCenter(const AdaptorT& theAdaptor, const NCollection_Vec4<int>& theElem);

  static int pushVertPosNorm(Graphic3d_ArrayOfPrimitives& theArray,
                             const NCollection_Vec3<float>& thePos,
                             const NCollection_Vec3<float>& theNorm,
                             const gp_Trsf& theTrsf);
};

#endif
