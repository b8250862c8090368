#ifndef AIS_AnimationProgress_HeaderFile
#define AIS_AnimationProgress_HeaderFile

#include <Standard_TypeDef.hxx>

//! Where an animation stands during one update.
struct AIS_AnimationProgress
{
  Standard_Real Pts = -1.0;             //!< time of the update in the timeline of the parent
  Standard_Real LocalPts = -1.0;        //!< time since the animation started
  Standard_Real LocalNormalized = -1.0; //!< LocalPts over the own duration, within 0 .. 1
};

#endif
