#ifndef VelkSynchronizablePresentation_HeaderFile
#define VelkSynchronizablePresentation_HeaderFile

//! Presentation that can push changed drawer aspects to its existing
//! graphic groups without recomputing them.
class VelkSynchronizablePresentation
{
public:
  virtual ~VelkSynchronizablePresentation() {}

  virtual void UpdateAspects() = 0;
};

#endif
