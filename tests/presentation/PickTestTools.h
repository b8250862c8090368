#ifndef PickTestTools_HeaderFile
#define PickTestTools_HeaderFile

#include <Graphic3d_Camera.hxx>
#include <SelectMgr_SelectingVolumeManager.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>

//! Selecting volumes of a fixed orthographic view for pick tests.
namespace PickTestTools
{
  const int THE_WIDTH = 400;
  const int THE_HEIGHT = 300;

  //! Orthographic camera at (0, 0, 500) looking down -Z, 200 units high.
  inline quorvane::handle<Graphic3d_Camera> makeCamera()
  {
    quorvane::handle<Graphic3d_Camera> aCam = new Graphic3d_Camera();
    aCam->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
    aCam->SetEye(gp_Pnt(0.0, 0.0, 500.0));
    aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
    aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
    aCam->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
    aCam->SetZRange(1.0, 1000.0);
    aCam->SetScale(200.0);
    return aCam;
  }

  inline gp_Pnt2d toPixel(const quorvane::handle<Graphic3d_Camera>& theCam, const gp_Pnt& thePnt)
  {
    const gp_Pnt aNdc = theCam->Project(thePnt);
    return gp_Pnt2d((aNdc.X() + 1.0) * 0.5 * THE_WIDTH, THE_HEIGHT - 1.0 - (aNdc.Y() + 1.0) * 0.5 * THE_HEIGHT);
  }

  inline SelectMgr_SelectingVolumeManager pointAt(const gp_Pnt& theWorld)
  {
    const quorvane::handle<Graphic3d_Camera> aCam = makeCamera();
    SelectMgr_SelectingVolumeManager aMgr;
    aMgr.SetCamera(aCam);
    aMgr.SetWindowSize(THE_WIDTH, THE_HEIGHT);
    aMgr.InitPointSelectingVolume(toPixel(aCam, theWorld));
    aMgr.BuildSelectingVolume();
    return aMgr;
  }

  inline SelectMgr_SelectingVolumeManager rectangle(const gp_Pnt& theMin, const gp_Pnt& theMax)
  {
    const quorvane::handle<Graphic3d_Camera> aCam = makeCamera();
    SelectMgr_SelectingVolumeManager aMgr;
    aMgr.SetCamera(aCam);
    aMgr.SetWindowSize(THE_WIDTH, THE_HEIGHT);
    const gp_Pnt2d aP1 = toPixel(aCam, theMin), aP2 = toPixel(aCam, theMax);
    aMgr.InitBoxSelectingVolume(gp_Pnt2d(std::min(aP1.X(), aP2.X()), std::min(aP1.Y(), aP2.Y())),
                                gp_Pnt2d(std::max(aP1.X(), aP2.X()), std::max(aP1.Y(), aP2.Y())));
    aMgr.AllowOverlapDetection(Standard_False);
    aMgr.BuildSelectingVolume();
    return aMgr;
  }

} // namespace PickTestTools

#endif
