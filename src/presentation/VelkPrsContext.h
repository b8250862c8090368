#ifndef VelkPrsContext_HeaderFile
#define VelkPrsContext_HeaderFile

#include <AIS_InteractiveContext.hxx>

class VelkContextBackgroundThread;
class VelkDynamicsWorld;

//! What the presentations of this library need of the interactive context
//! that shows them: its pending-update queue, its selection-tree worker and
//! its physics world. The viewer's context implements it beside the kernel's
//! context, so presentations reach it by a cast without knowing the viewer.
class VelkPrsContext
{
public:
  virtual ~VelkPrsContext() {}

  //! Merges theFlags (VelkUpdateFlags bits) into the object's pending entry.
  virtual void PendingUpdateAdd(const quorvane::handle<AIS_InteractiveObject>& theObj, int theFlags) = 0;
  //! The worker that builds selection trees of large meshes.
  virtual VelkContextBackgroundThread& BackgroundThread() = 0;
  //! The physics world of the view.
  virtual const quorvane::handle<VelkDynamicsWorld>& DynamicsWorld() const = 0;

  //! theCtx as a presentation context; null when it is none (or null).
  static VelkPrsContext* Find(AIS_InteractiveContext* theCtx) { return dynamic_cast<VelkPrsContext*>(theCtx); }
};

#endif
