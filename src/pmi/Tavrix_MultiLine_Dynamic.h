#ifndef Tavrix_MultiLine_Dynamic_HeaderFile
#define Tavrix_MultiLine_Dynamic_HeaderFile

#include <Graphic3d_ArrayOfSegments.hxx>
#include <OpenGl_Element.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Tavrix_MultiLine.h>

class OpenGl_Group;
class OpenGl_PrimitiveArray;

//! The renderer element of a multi-line: computes the edge ends of the
//! current view every frame, draws terminators and edges, and refills the
//! owner's selection geometry and sensitive group with what it drew.
//! Persistent, terminators and anchored ends keep their size on screen
//! while the edges stay in model space under the presentation's zoom
//! persistence. Every matrix state it changes is restored before it
//! returns; a kernel failure draws nothing and is reported once.
class Tavrix_MultiLine::Tavrix_Dynamic : public OpenGl_Element
{
public:
  //! theObject is not owned: the object owns the structure holding the element.
  Tavrix_Dynamic(const quorvane::handle<AIS_InteractiveObject>& theObject, const quorvane::handle<Tavrix_MultiLine>& theLine,
                 const gp_Ax2& thePlane, const quorvane::handle<Prs3d_LineAspect>& theLineAspect, bool theIsPersistent);
  ~Tavrix_Dynamic() override;

  void Render(const quorvane::handle<OpenGl_Workspace>& theWorkspace) const override;
  //! The terminators' and the element's GL objects; the line is let go.
  void Release(OpenGl_Context* theContext) override;
  Standard_Boolean IsFillDrawMode() const override { return Standard_False; }

  //! The group holding the element (it owns the element).
  void SetGroup(OpenGl_Group* theGroup) { myGroup = theGroup; }

private:
  //! The edges of this frame with their selection entries; false when nothing is to be drawn.
  bool render(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
              const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments) const;
  bool renderPersisted(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                       const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments) const;
  void drawSegments(const quorvane::handle<OpenGl_Workspace>& theWorkspace,
                    const quorvane::handle<Graphic3d_ArrayOfSegments>& theSegments) const;
  void refreshSelection() const;
  void addToBox(const gp_Pnt& thePoint) const;

private:
  OpenGl_Group* myGroup = nullptr;
  quorvane::handle<Tavrix_MultiLine> myLine;
  AIS_InteractiveObject* myObject;
  gp_Ax2 myPlane;
  quorvane::handle<Prs3d_LineAspect> myLineAspect;
  bool myIsPersistent;
  mutable OpenGl_PrimitiveArray* myArray = nullptr;
  mutable bool myIsReported = false;
};

#endif
