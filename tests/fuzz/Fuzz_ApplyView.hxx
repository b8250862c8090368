#ifndef Fuzz_ApplyView_HeaderFile
#define Fuzz_ApplyView_HeaderFile

#include "Fuzz_Anim.hxx"
#include "Fuzz_Tools.hxx"

#include <CmdAppItem.h>
#include <CmdApplyView.h>
#include <PmiController.h>
#include <ClippingConfig.h>
#include <VelkViewer.h>
#include <ZelDocument.h>

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_NullDriver.hxx>
#include <Standard_Failure.hxx>
#include <TDataStd_RealArray.hxx>
#include <TDocStd_Document.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_ClippingPlaneTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_View.hxx>
#include <XCAFDoc_ViewTool.hxx>
#include <XCAFView_Object.hxx>
#include <gp_Pln.hxx>

#include <QMutex>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

//! Checks of saved views shared by the fuzz target fuzz_apply_view and the
//! replay of its corpus: a view made from bytes (camera, window, clipping
//! planes with any stored numbers) is applied to a view of a null driver.
namespace Fuzz_ApplyView
{
  //! The input read in order; past its end every byte is 0.
  class Bytes
  {
  public:
    Bytes(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize), myPos(0) {}

    std::uint8_t Byte() { return myPos < mySize ? myData[myPos++] : 0; }

    //! A byte below 16 picks one of the values saved views get wrong or
    //! right; any other byte is followed by the eight bytes of a real.
    double Real()
    {
      static const double THE_PICKS[16] = {0.0,
                                            -0.0,
                                            1.0,
                                            -1.0,
                                            std::numeric_limits<double>::quiet_NaN(),
                                            std::numeric_limits<double>::infinity(),
                                            -std::numeric_limits<double>::infinity(),
                                            std::numeric_limits<double>::max(),
                                            -std::numeric_limits<double>::max(),
                                            std::numeric_limits<double>::denorm_min(),
                                            1.0e-300,
                                            1.0e300,
                                            100.0,
                                            200.0,
                                            1.0e-7,
                                            0.5};
      const std::uint8_t aPick = Byte();
      if (aPick < 16)
        return THE_PICKS[aPick];
      std::uint8_t aRaw[8];
      for (std::uint8_t& aByte : aRaw)
        aByte = Byte();
      double aValue = 0.0;
      std::memcpy(&aValue, aRaw, sizeof(aValue));
      return aValue;
    }

    gp_XYZ XYZ()
    {
      const double anX = Real(), anY = Real();
      return gp_XYZ(anX, anY, Real());
    }

  private:
    const std::uint8_t* myData;
    std::size_t mySize;
    std::size_t myPos;
  };

  //! An application item with a viewer on the null driver, a document and a PMI controller.
  class Item : public VelkViewer, public CmdAppItem
  {
  public:
    Item() : myDoc(new ZelDocument(ZelDocument::CreateXCAFApp()))
    {
      createV3dViewer(new Graphic3d_NullDriver());
      createAisContext();
      myView = new V3d_View(myViewer, V3d_ORTHOGRAPHIC);
      myView->SetWindow(new Aspect_NeutralWindow(64, 48));
    }

    QMutex& ItemMutex() override { return myMutex; }
    VelkViewer* ItemViewer() override { return this; }
    QQuickItem* ItemQuick() override { return nullptr; }
    const quorvane::handle<ZelDocument>& ItemDocument() const override { return myDoc; }
    TreeModel* ItemTreeModel() const override { return nullptr; }
    DisplayModel* ItemDisplayModel() const override { return nullptr; }
    QString openedFile() const override { return QString(); }
    void clearSelection() override {}
    void invalidateView() override {}
    void updateView() override {}
    void updateTreeHiddenState() override {}
    void updatePrsCaps() override {}
    void emitDisplayModesChanged(const QModelIndexList&) override {}
    void emitPropertyTypeChanged(const QString&, double, double, bool, double, double) override {}
    void emitPressedKeysChanged(const QString&) override {}
    //! An item without options: applying a saved view asks it for no presentation refresh.
    CmdOptionHost* ItemOptionHost() override { return nullptr; }
    quorvane::handle<PmiController> ItemPmiController() const override { return myPmi; }

  private:
    QMutex myMutex{QMutex::Recursive};
    quorvane::handle<ZelDocument> myDoc;
    quorvane::handle<PmiController> myPmi = new PmiController();
  };

  //! A camera a view can draw with: finite, eye and centre apart, a scale.
  inline bool IsDrawable(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    return Fuzz_Anim::IsFinite(theCamera) && Fuzz_Anim::IsFinite(theCamera->Direction().XYZ())
        && theCamera->Distance() > 0.0 && theCamera->Scale() > 0.0;
  }

  //! A direction holding what the bytes give; a zero vector, which no
  //! direction can hold, keeps theDefault.
  inline gp_Dir Dir(const gp_XYZ& theXYZ, const gp_Dir& theDefault)
  {
    try
    {
      return gp_Dir(theXYZ.X(), theXYZ.Y(), theXYZ.Z());
    }
    catch (const Standard_Failure&)
    {
      return theDefault;
    }
  }

  //! One item for the whole run, never destroyed: the kernel's and Qt's
  //! process-wide objects may go first at exit.
  inline Item& TheItem()
  {
    static Item* THE_ITEM = new Item();
    return *THE_ITEM;
  }

  //! Builds a saved view from theData in a new document of TheItem() and
  //! applies it. Null when all went well; else what went wrong: the command
  //! failed or left a camera or a clipping plane that is not finite.
  inline const char* Run(const std::uint8_t* theData, std::size_t theSize)
  {
    Item& anItem = TheItem();
    Bytes aBytes(theData, theSize);
    anItem.ItemDocument()->NewDocument();
    const TDF_Label aMain = anItem.ItemDocument()->Document()->Main();
    const quorvane::handle<XCAFDoc_ViewTool> aViews = XCAFDoc_DocumentTool::ViewTool(aMain);
    const quorvane::handle<XCAFDoc_ClippingPlaneTool> aPlanes = XCAFDoc_DocumentTool::ClippingPlaneTool(aMain);

    // The camera before, set anew for every input.
    const quorvane::handle<Graphic3d_Camera>& aCamera = anItem.View()->Camera();
    aCamera->Copy(new Graphic3d_Camera());
    aCamera->SetProjectionType(aBytes.Byte() % 2 == 0 ? Graphic3d_Camera::Projection_Orthographic
                                                      : Graphic3d_Camera::Projection_Perspective);

    quorvane::handle<XCAFView_Object> aView = new XCAFView_Object();
    const std::uint8_t aKind = aBytes.Byte();
    aView->SetType(XCAFView_ProjectionType((aKind & 0x7F) % 3));
    if ((aKind & 0x80) != 0)
      aView->SetName(new TCollection_HAsciiString("fuzzed view"));
    aView->SetProjectionPoint(gp_Pnt(aBytes.XYZ()));
    aView->SetViewDirection(Dir(aBytes.XYZ(), gp::DZ()));
    aView->SetUpDirection(Dir(aBytes.XYZ(), gp::DY()));
    aView->SetZoomFactor(aBytes.Real());
    aView->SetWindowHorizontalSize(aBytes.Real());
    aView->SetWindowVerticalSize(aBytes.Real());
    const TDF_Label aViewLabel = aViews->AddView();
    XCAFDoc_View::Set(aViewLabel)->SetObject(aView);

    // Planes: stored with any nine numbers, referred to once or twice, or a
    // reference to a label that holds no plane.
    TDF_LabelSequence aRefs;
    const int aNbPlanes = aBytes.Byte() % 5;
    for (int anIndex = 0; anIndex < aNbPlanes; ++anIndex)
    {
      const std::uint8_t aPlaneKind = aBytes.Byte() % 3;
      if (aPlaneKind == 0)
      {
        aRefs.Append(aMain);
        continue;
      }
      if (aPlaneKind == 2 && !aRefs.IsEmpty())
      {
        aRefs.Append(aRefs.Last());
        continue;
      }
      const TDF_Label aPlane = aPlanes->AddClippingPlane(gp_Pln(gp_Pnt(double(anIndex), 0.0, 0.0), gp::DX()),
                                                         TCollection_ExtendedString("plane"), aBytes.Byte() % 2 == 0);
      quorvane::handle<TDataStd_RealArray> anArray;
      if (aPlane.FindAttribute(TDataStd_RealArray::GetID(), anArray))
      {
        for (int aValue = anArray->Lower(); aValue <= anArray->Upper(); ++aValue)
          anArray->SetValue(aValue, aBytes.Real());
      }
      aRefs.Append(aPlane);
    }
    aViews->SetClippingPlanes(aRefs, aViewLabel);

    quorvane::handle<CmdApplyView> aCmd = new CmdApplyView(&anItem, aViewLabel);
    if (aCmd->Perform() != 0)
      return "the command failed";
    if (!IsDrawable(anItem.View()->Camera()))
      return "a camera that is not finite";
    const quorvane::handle<Graphic3d_SequenceOfHClipPlane>& aClipping = anItem.ClippingConfiguration()->ClipPlanes();
    if (aClipping.IsNull() || aClipping->Length() > aRefs.Length())
      return "clipping planes the view does not hold";
    for (int anIndex = 1; anIndex <= aClipping->Length(); ++anIndex)
    {
      const Graphic3d_ClipPlane::Equation& anEq = aClipping->Value(anIndex)->GetEquation();
      if (!std::isfinite(anEq.x()) || !std::isfinite(anEq.y()) || !std::isfinite(anEq.z()) || !std::isfinite(anEq.w()))
        return "a clipping plane that is not finite";
    }
    return nullptr;
  }
}

#endif
