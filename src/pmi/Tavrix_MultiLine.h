#ifndef Tavrix_MultiLine_HeaderFile
#define Tavrix_MultiLine_HeaderFile

#include <NCollection_Handle.hxx>
#include <NCollection_Sequence.hxx>
#include <Tavrix_Arrow.h>
#include <Tavrix_Line.h>

//! Straight edges between points, each optionally ending in a terminator
//! at either end: the dimension and extension lines of dimensions and the
//! leaders of notes. An edge end may be anchored: its offset from the
//! anchor is then in pixels wherever the owner's text keeps a constant
//! screen size. The viewer drawing is a renderer element made per
//! computation (Tavrix_MultiLine::Tavrix_Dynamic); shape mode builds edges.
class Tavrix_MultiLine : public Tavrix_Line
{
  QRV_DEFINE_RTTI(Tavrix_MultiLine, Tavrix_Line)
public:
  //! One edge: from vertex myFirstVertex to the next one.
  struct Tavrix_Segment
  {
    Tavrix_Segment(int theFirstVertex, const quorvane::handle<Tavrix_Arrow>& theFirst,
                   const quorvane::handle<Tavrix_Arrow>& theSecond)
    : myFirstVertex(theFirstVertex),
      myFirstArrow(theFirst),
      mySecondArrow(theSecond)
    {
    }
    int myFirstVertex;
    quorvane::handle<Tavrix_Arrow> myFirstArrow;
    quorvane::handle<Tavrix_Arrow> mySecondArrow;
  };

  //! One end point; anchored, point - anchor is an offset in screen-constant units.
  struct Tavrix_Vertex
  {
    Tavrix_Vertex(const gp_Pnt& thePoint, bool theIsAnchored, const gp_Pnt& theAnchor)
    : myPoint(thePoint),
      myIsAnchored(theIsAnchored),
      myAnchor(theIsAnchored ? theAnchor : gp::Origin())
    {
    }
    virtual ~Tavrix_Vertex() {}
    gp_Pnt myPoint;
    bool myIsAnchored;
    gp_Pnt myAnchor;
  };

  class Tavrix_Dynamic;

public:
  Tavrix_MultiLine(const quorvane::handle<Tavrix_Label>& theLabel, Tavrix_Segments* theSegments)
  : Tavrix_Line(theLabel, theSegments)
  {
  }

  //! A new edge with two new vertices; the number of edges.
  int AddEdge(const gp_Pnt& theStart, const gp_Pnt& theEnd, const quorvane::handle<Tavrix_Arrow>& theFirst,
              const quorvane::handle<Tavrix_Arrow>& theSecond);
  //! A new edge from the last vertex; -1, nothing added, without vertices.
  int AddEdge(const gp_Pnt& theEnd, const quorvane::handle<Tavrix_Arrow>& theFirst,
              const quorvane::handle<Tavrix_Arrow>& theSecond);
  int AddEdge(const gp_Pnt& theEnd, bool theIsAnchored, const gp_Pnt& theAnchor,
              const quorvane::handle<Tavrix_Arrow>& theFirst, const quorvane::handle<Tavrix_Arrow>& theSecond);
  int AddEdge(const gp_Pnt& theStart, bool theIsStartAnchored, const gp_Pnt& theStartAnchor, const gp_Pnt& theEnd,
              bool theIsEndAnchored, const gp_Pnt& theEndAnchor, const quorvane::handle<Tavrix_Arrow>& theFirst,
              const quorvane::handle<Tavrix_Arrow>& theSecond);
  //! Replace a terminator of the 1-based edge; nothing above the number of
  //! edges, Standard_OutOfRange below 1.
  void AddFirstArrow(int theEdge, const quorvane::handle<Tavrix_Arrow>& theArrow);
  void AddSecondArrow(int theEdge, const quorvane::handle<Tavrix_Arrow>& theArrow);

  bool IsEmpty() const override { return myEdges.IsEmpty(); }
  void Clear() override;
  //! Installs a Tavrix_Dynamic in the structure's current group when that is an OpenGL group.
  void Compute(const quorvane::handle<AIS_InteractiveObject>& theObject,
               const quorvane::handle<Graphic3d_Structure>& theStructure, int theMode,
               const quorvane::handle<Prs3d_Drawer>& theDrawer, const gp_Ax2& thePlane, bool theIsPersistent) override;
  //! The edges, each trimmed by its terminators' lengths, and the
  //! terminators' shapes in one compound; edges up to 1e-7 long are left
  //! out. Null without edges.
  TopoDS_Shape BuildShape(const gp_Ax2& thePlane) override;
  //! The terminators release their OpenGL resources.
  void Release(OpenGl_Context* theContext);

  const NCollection_Sequence<NCollection_Handle<Tavrix_Segment>>& Edges() const { return myEdges; }
  const NCollection_Sequence<NCollection_Handle<Tavrix_Vertex>>& Vertices() const { return myVertices; }

private:
  int addVertex(const gp_Pnt& thePoint, bool theIsAnchored, const gp_Pnt& theAnchor);

private:
  NCollection_Sequence<NCollection_Handle<Tavrix_Segment>> myEdges;
  NCollection_Sequence<NCollection_Handle<Tavrix_Vertex>> myVertices;
};

#endif
