#ifndef Fuzz_Anim_HeaderFile
#define Fuzz_Anim_HeaderFile

#include <VelkAnimation.h>

#include <cmath>

//! Checks of camera paths shared by the fuzz target fuzz_anim and the
//! replay of its corpus.
namespace Fuzz_Anim
{
  inline bool IsFinite(const gp_XYZ& theXYZ)
  {
    return std::isfinite(theXYZ.X()) && std::isfinite(theXYZ.Y()) && std::isfinite(theXYZ.Z());
  }

  //! A camera a view can draw with: every number of its placement finite.
  inline bool IsFinite(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    return !theCamera.IsNull() && IsFinite(theCamera->Eye().XYZ()) && IsFinite(theCamera->Center().XYZ())
        && IsFinite(theCamera->Up().XYZ()) && std::isfinite(theCamera->Distance())
        && std::isfinite(theCamera->Scale());
  }

  //! Plays theAnim into theView at the start, middle and end of every key
  //! and at the end of the whole path; false as soon as the view's camera
  //! is not finite.
  inline bool PlaysFinite(const quorvane::handle<VelkAnimation>& theAnim, const quorvane::handle<V3d_View>& theView)
  {
    theAnim->StartPlayback(theView, 0.0, 1.0, false, false);
    bool isFinite = true;
    for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(theAnim->Children());
         anIter.More() && isFinite; anIter.Next())
    {
      const double aStart = anIter.Value()->StartPts(), aDuration = anIter.Value()->OwnDuration();
      for (double aTime : {aStart, aStart + 0.5 * aDuration, aStart + aDuration})
      {
        theAnim->Update(aTime);
        isFinite = isFinite && IsFinite(theView->Camera());
      }
    }
    theAnim->Update(theAnim->Duration());
    isFinite = isFinite && IsFinite(theView->Camera());
    theAnim->Stop();
    return isFinite;
  }
}

#endif
