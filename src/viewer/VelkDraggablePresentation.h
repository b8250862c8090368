#ifndef VelkDraggablePresentation_HeaderFile
#define VelkDraggablePresentation_HeaderFile

#include <AIS_DragAction.hxx>
#include <NCollection_Vec2.hxx>
#include <Standard_Handle.hxx>

class AIS_InteractiveObject;
class V3d_View;
class VelkContext;
class ZelDocument;

//! Presentation that reacts to mouse drags in the view (clipping planes,
//! the manipulator, PMI texts). Derived second, after the kernel base; the
//! application's drag handling finds it by a cast of the dragged object.
class VelkDraggablePresentation
{
public:
  virtual ~VelkDraggablePresentation() {}

  //! One step of a drag of theDragged from pixel theFrom to theTo (start,
  //! update, stop or abort). Runs under the application's view lock.
  virtual void DragObject(const quorvane::handle<ZelDocument>& theDoc,
                          const quorvane::handle<VelkContext>& theCtx,
                          const quorvane::handle<V3d_View>& theView,
                          const quorvane::handle<AIS_InteractiveObject>& theDragged,
                          const NCollection_Vec2<int>& theFrom,
                          const NCollection_Vec2<int>& theTo,
                          AIS_DragAction theAction) = 0;
};

#endif
