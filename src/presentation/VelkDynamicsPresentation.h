#ifndef VelkDynamicsPresentation_HeaderFile
#define VelkDynamicsPresentation_HeaderFile

#include <Standard_Handle.hxx>

class AIS_InteractiveContext;

//! Presentation owning physics bodies in its context's dynamics world (the
//! world of a context that is a VelkPrsContext). Derived second, after the
//! kernel base; the context finds it by a cast.
class VelkDynamicsPresentation
{
public:
  virtual ~VelkDynamicsPresentation() {}

  //! Takes the bodies out of the world; with theToReset also empties them.
  virtual void ClearDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset) = 0;

  //! Creates the bodies when needed and adds them to the world; with
  //! theToReset their collision shapes are rebuilt first.
  virtual void ComputeDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx, bool theToReset) = 0;

  //! Rebuilds the bodies from scratch.
  virtual void ResetDynamics(const quorvane::handle<AIS_InteractiveContext>& theCtx)
  {
    ClearDynamics(theCtx, true);
    ComputeDynamics(theCtx, true);
  }
};

#endif
