// What the renderer elements of PMI leaders share: the frame of one drawn
// frame (window positions and the way back into model space), points kept
// at a constant screen offset from a model-space anchor, array upload and
// the refresh of the owner's selection from the drawn geometry.
#ifndef Tavrix_DynamicFrame_HeaderFile
#define Tavrix_DynamicFrame_HeaderFile

#include <AIS_InteractiveObject.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <NCollection_Mat4.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_Group.hxx>
#include <OpenGl_PrimitiveArray.hxx>
#include <OpenGl_Workspace.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Tavrix_Arrow.h>
#include <Tavrix_PositionTool.h>

class Tavrix_Segments;

namespace Tavrix_DynamicFrame
{
  typedef NCollection_Mat4<float> Mat4;
  typedef NCollection_Vec4<float> Vec4;

  inline bool IsFinite(const gp_Pnt& thePoint) { return Tavrix_PositionTool::IsFinite(thePoint); }

  //! Window positions and their way back into model space for one frame.
  struct Projector
  {
    Mat4 Projection, WorldView, ModelWorld;
    float Width = 1.0f, Height = 1.0f;
    Vec4 LastWindow = Vec4(0.0f, 0.0f, 0.0f, 1.0f);
    gp_Pnt LastPoint;

    //! The context's projection and model-world with theWorldView, and the workspace's size.
    void Init(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const Mat4& theWorldView);
    //! theLocal, under theModelWorld, in window coordinates; the last ones when w is 0.
    const Vec4& Window(const gp_Pnt& theLocal, const Mat4& theModelWorld);
    //! The model-space point at a window position; the last one when it has none.
    const gp_Pnt& Unproject(const Vec4& theWindow);
    //! The model-world matrix drawing at theAnchor at a constant size on screen.
    Mat4 ZoomPersistent(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Pnt& theAnchor) const;
    //! The model-space point at theLocal pixels from theAnchor; when given,
    //! theArrow is drawn there first, at a constant size on screen. The
    //! context's model-world is the projector's again afterwards.
    gp_Pnt ScreenConstant(const quorvane::handle<OpenGl_Workspace>& theWorkspace, const gp_Ax2& thePlane,
                          const gp_Pnt& theAnchor, const gp_Pnt& theLocal, const quorvane::handle<Tavrix_Arrow>& theArrow,
                          const gp_Dir& theDirection);
  };

  //! Adds theElement to theGroup, which owns it from then on. Terminator
  //! heads are triangles drawn with the group's aspect: a copy of the line
  //! aspect that also fills, in the line's colour.
  void AddElement(OpenGl_Group& theGroup, OpenGl_Element* theElement,
                  const quorvane::handle<Prs3d_LineAspect>& theLineAspect);

  //! Uploads theData into theArray (made on first use) and draws it.
  void Draw(const quorvane::handle<OpenGl_Workspace>& theWorkspace, OpenGl_PrimitiveArray*& theArray,
            const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theData);

  //! The owner's sensitive group refilled from its selection geometry; with
  //! a group and an object, the object's box, sensitive tree and selections renewed.
  void RefreshSelection(Tavrix_Segments* theSegments, OpenGl_Group* theGroup, AIS_InteractiveObject* theObject);
}

#endif
