#ifndef Tavrix_SingleSegments_Dynamic_HeaderFile
#define Tavrix_SingleSegments_Dynamic_HeaderFile

#include <OpenGl_Element.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Tavrix_SingleSegments.h>

class OpenGl_Group;
class OpenGl_PrimitiveArray;

//! The renderer element of a single leader: builds the leader of the
//! current view every frame, draws it with depth clamping, its terminator
//! and marker, and refills the owner's selection geometry with the leader's
//! two segments. Persistent (a label of constant screen size), the
//! reference segment, terminator and marker keep their size on screen
//! while the leader ends on its model-space attachment point. Every matrix
//! state it changes is restored before it returns; a kernel failure draws
//! nothing and is reported once.
class Tavrix_SingleSegments::Tavrix_Dynamic : public OpenGl_Element
{
public:
  //! theObject is not owned: the object owns the structure holding the element.
  Tavrix_Dynamic(const quorvane::handle<AIS_InteractiveObject>& theObject,
                 const quorvane::handle<Tavrix_SingleSegments>& theSegments, const gp_Ax2& thePlane,
                 const quorvane::handle<Prs3d_LineAspect>& theLineAspect, bool theIsPersistent);
  ~Tavrix_Dynamic() override;

  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override;
  //! The arrays' and the terminator's GL objects; the segments are let go.
  void Release(OpenGl_Context* theContext) override;
  Standard_Boolean IsFillDrawMode() const override { return Standard_False; }

  //! The group holding the element (it owns the element).
  void SetGroup(OpenGl_Group* theGroup) { myGroup = theGroup; }

private:
  //! One frame; false when nothing was drawn.
  bool render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const;
  void addToBox(const gp_Pnt& thePoint) const;

private:
  OpenGl_Group* myGroup = nullptr;
  quorvane::handle<Tavrix_SingleSegments> mySegments;
  AIS_InteractiveObject* myObject;
  gp_Ax2 myPlane;
  quorvane::handle<Prs3d_LineAspect> myLineAspect;
  bool myIsPersistent;
  mutable OpenGl_PrimitiveArray* myLeaderArray = nullptr;
  mutable OpenGl_PrimitiveArray* myMarkerArray = nullptr;
  mutable bool myIsReported = false;
};

#endif
