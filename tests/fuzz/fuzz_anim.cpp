// Reads any bytes as a camera path file (".anim"): the keys read must hold
// finite cameras, write and read back as many keys, and play without
// putting a non-finite camera into the view.
#include "Fuzz_Anim.hxx"
#include "Fuzz_Tools.hxx"

#include <VelkAnimation.h>
#include <VelkAnimationCamera.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <V3d_Viewer.hxx>

#include <cstdint>
#include <sstream>
#include <string>

namespace
{
  //! One view for every input, its camera put back before each.
  const quorvane::handle<V3d_View>& theView()
  {
    static const quorvane::handle<V3d_View> THE_VIEW = [] {
      static const quorvane::handle<V3d_Viewer> THE_VIEWER = new V3d_Viewer(new Graphic3d_NullDriver());
      quorvane::handle<V3d_View> aView = THE_VIEWER->CreateView();
      aView->SetWindow(new Aspect_NeutralWindow(64, 48));
      return aView;
    }();
    return THE_VIEW;
  }
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  Fuzz_Tools::SilenceMessages();
  const quorvane::handle<V3d_View>& aView = theView();
  aView->Camera()->Copy(new Graphic3d_Camera());
  aView->Camera()->SetProjectionType(theSize % 2 == 0 ? Graphic3d_Camera::Projection_Perspective
                                                      : Graphic3d_Camera::Projection_Orthographic);

  quorvane::handle<VelkAnimation> anAnim = new VelkAnimation();
  std::istringstream anInput(std::string(reinterpret_cast<const char*>(theData), theSize));
  anAnim->Load(anInput, "fuzz", aView);
  for (NCollection_Sequence<quorvane::handle<AIS_Animation>>::Iterator anIter(anAnim->Children()); anIter.More();
       anIter.Next())
  {
    const quorvane::handle<VelkAnimationCamera> aKey = quorvane::handle<VelkAnimationCamera>::DownCast(anIter.Value());
    if (aKey.IsNull() || !Fuzz_Anim::IsFinite(aKey->CameraStart()) || !Fuzz_Anim::IsFinite(aKey->CameraEnd()))
      Fuzz_Tools::Fail("a key without finite cameras");
  }

  std::stringstream aWritten;
  if (!anAnim->Save(aWritten))
    Fuzz_Tools::Fail("written");
  quorvane::handle<VelkAnimation> aCopy = new VelkAnimation();
  if (!aCopy->Load(aWritten, "copy", aView) || aCopy->Children().Length() != anAnim->Children().Length())
    Fuzz_Tools::Fail("read back");

  if (!Fuzz_Anim::PlaysFinite(anAnim, aView))
    Fuzz_Tools::Fail("played into a non-finite camera");
  return 0;
}
