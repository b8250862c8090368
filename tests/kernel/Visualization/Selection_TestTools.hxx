#ifndef Selection_TestTools_HeaderFile
#define Selection_TestTools_HeaderFile

#include <Graphic3d_Camera.hxx>
#include <SelectMgr_SelectableObject.hxx>
#include <SelectMgr_SelectionManager.hxx>
#include <gp_Pnt2d.hxx>

#include <functional>

namespace SelectionTest
{
  const int THE_WIDTH = 400;
  const int THE_HEIGHT = 300;

  typedef quorvane::handle<Graphic3d_Camera> CameraPtr;

  const Graphic3d_Camera::Projection THE_PROJECTIONS[] = {Graphic3d_Camera::Projection_Orthographic,
                                                           Graphic3d_Camera::Projection_Perspective};
  inline const char* projName(const Graphic3d_Camera::Projection theProj)
  {
    return theProj == Graphic3d_Camera::Projection_Orthographic ? "ortho" : "persp";
  }

  //! Camera at (0, 0, 500) looking down -Z at the origin, Y up, depth range
  //! 1 .. 1000: an orthographic one 200 units high, or a perspective one of
  //! 45 degrees.
  inline CameraPtr makeCamera(const Graphic3d_Camera::Projection theProj)
  {
    CameraPtr aCam = new Graphic3d_Camera();
    aCam->SetProjectionType(theProj);
    aCam->SetEye(gp_Pnt(0.0, 0.0, 500.0));
    aCam->SetCenter(gp_Pnt(0.0, 0.0, 0.0));
    aCam->SetUp(gp_Dir(0.0, 1.0, 0.0));
    aCam->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
    aCam->SetFOVy(45.0);
    aCam->SetZRange(1.0, 1000.0);
    if (theProj == Graphic3d_Camera::Projection_Orthographic)
      aCam->SetScale(200.0);
    return aCam;
  }

  //! Window pixel (x right, y down) where theCam shows thePnt.
  inline gp_Pnt2d toPixel(const CameraPtr& theCam, const gp_Pnt& thePnt)
  {
    const gp_Pnt aNdc = theCam->Project(thePnt);
    return gp_Pnt2d((aNdc.X() + 1.0) * 0.5 * THE_WIDTH, THE_HEIGHT - 1.0 - (aNdc.Y() + 1.0) * 0.5 * THE_HEIGHT);
  }

  //! A selectable object whose selections a test fills.
  class TestObject : public SelectMgr_SelectableObject
  {
  public:
    typedef std::function<void(const quorvane::handle<SelectMgr_Selection>&, int, TestObject*)> FillFunc;

    explicit TestObject(const FillFunc& theFill = FillFunc()) : myFill(theFill) {}

    void ComputeSelection(const quorvane::handle<SelectMgr_Selection>& theSelection, const int theMode) override
    {
      ++NbComputed;
      if (myFill)
        myFill(theSelection, theMode, this);
    }

    void SetFill(const FillFunc& theFill) { myFill = theFill; }

    void Compute(const quorvane::handle<PrsMgr_PresentationManager>&, const quorvane::handle<Prs3d_Presentation>&,
                 const Standard_Integer) override
    {
    }

    int NbComputed = 0;

  private:
    FillFunc myFill;
  };

  //! Loads and activates mode 0 of theObject.
  inline void activate(const quorvane::handle<SelectMgr_SelectionManager>& theMgr,
                       const quorvane::handle<SelectMgr_SelectableObject>& theObject, const int theMode = 0)
  {
    theMgr->Load(theObject, theMode);
    theMgr->Activate(theObject, theMode);
  }
}

#endif
