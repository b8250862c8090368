#ifndef OpenGl_TestViewer_HeaderFile
#define OpenGl_TestViewer_HeaderFile

// An off-screen OpenGL viewer for rendering tests: the driver's own EGL
// context, a viewer and a view of 320 x 240 pixels on a virtual window,
// dumps of its colour and depth, and a collector of the messages sent
// while it lives.

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Structure.hxx>
#include <Image_PixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <Standard_Mutex.hxx>
#include <TCollection_AsciiString.hxx>
#include <TCollection_ExtendedString.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <cmath>
#include <vector>

namespace OpenGl_TestViewer
{
  //! Records every message sent through the default messenger while it is attached.
  class MessageCollector : public Message_Printer
  {
  public:
    struct Entry
    {
      TCollection_AsciiString Text;
      Message_Gravity Gravity;
    };

    //! A collector attached to the default messenger (every gravity recorded).
    static quorvane::handle<MessageCollector> Start()
    {
      quorvane::handle<MessageCollector> aCollector = new MessageCollector();
      aCollector->SetTraceLevel(Message_Trace);
      Message::DefaultMessenger()->AddPrinter(aCollector);
      return aCollector;
    }

    //! Detaches from the messenger.
    void Stop() { Message::DefaultMessenger()->RemovePrinter(this); }

    void Send(const TCollection_ExtendedString& theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol) const override
    {
      Send(TCollection_AsciiString(theString), theGravity, theToPutEol);
    }
    void Send(const Standard_CString theString, const Message_Gravity theGravity,
              const Standard_Boolean theToPutEol) const override
    {
      Send(TCollection_AsciiString(theString), theGravity, theToPutEol);
    }
    void Send(const TCollection_AsciiString& theString, const Message_Gravity theGravity,
              const Standard_Boolean) const override
    {
      Standard_Mutex::Sentry aLock(myMutex);
      myEntries.push_back({ theString, theGravity });
    }

    //! How many messages contain theText.
    int Count(const char* theText) const
    {
      Standard_Mutex::Sentry aLock(myMutex);
      int aCount = 0;
      for (const Entry& anEntry : myEntries)
        aCount += anEntry.Text.Search(theText) > 0 ? 1 : 0;
      return aCount;
    }

    std::vector<Entry> Entries() const
    {
      Standard_Mutex::Sentry aLock(myMutex);
      return myEntries;
    }

    void Clear()
    {
      Standard_Mutex::Sentry aLock(myMutex);
      myEntries.clear();
    }

  private:
    mutable Standard_Mutex myMutex;
    mutable std::vector<Entry> myEntries;
  };

  //! A driver with its own context, a viewer with its default lights and a view on a virtual window.
  struct Viewer
  {
    quorvane::handle<OpenGl_GraphicDriver> Driver;
    quorvane::handle<V3d_Viewer> V3dViewer;
    quorvane::handle<V3d_View> View;
    quorvane::handle<Aspect_NeutralWindow> Window;
    //! The structures shown by Display: the viewer knows them only by address.
    std::vector<quorvane::handle<Graphic3d_Structure>> Structures;

    explicit Viewer(Standard_Integer theWidth = 320, Standard_Integer theHeight = 240)
    : Viewer(new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_True), theWidth, theHeight)
    {
    }

    //! The same on a given driver; with theContext (the caller's, current now) the view draws in it.
    Viewer(const quorvane::handle<OpenGl_GraphicDriver>& theDriver, Standard_Integer theWidth, Standard_Integer theHeight,
           void* theContext = nullptr)
    {
      Driver = theDriver;
      V3dViewer = new V3d_Viewer(Driver);
      V3dViewer->SetDefaultLights(); // a headlight along -Z and an ambient light, both white
      View = new V3d_View(V3dViewer, V3d_ORTHOGRAPHIC);
      Window = new Aspect_NeutralWindow(theWidth, theHeight);
      View->SetWindow(Window, theContext);
      View->SetImmediateUpdate(Standard_False);
    }

    ~Viewer()
    {
      Structures.clear();
      if (!View.IsNull())
        View->Remove();
    }

    //! Whether the driver has a working context.
    bool IsValid() const { return !Driver->GetSharedContext().IsNull() && Driver->GetSharedContext()->IsValid(); }

    //! The view drawn at its window's size into an image of the buffer's
    //! kind: RGB and RGBA bytes (sRGB), depth as floats (0 near .. 1 far).
    bool Dump(Image_PixMap& theImage, Graphic3d_BufferType theType = Graphic3d_BT_RGB)
    {
      Standard_Integer aWidth = 0, aHeight = 0;
      Window->Size(aWidth, aHeight);
      return View->ToPixMap(theImage, aWidth, aHeight, theType) == Standard_True;
    }

    //! A structure of one array drawn with one aspect, displayed in the viewer.
    quorvane::handle<Graphic3d_Structure> Display(const quorvane::handle<Graphic3d_ArrayOfPrimitives>& theArray,
                                                  const quorvane::handle<Graphic3d_Aspects>& theAspect,
                                                  Standard_Boolean theIsClosed = Standard_False)
    {
      quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(V3dViewer->StructureManager());
      quorvane::handle<Graphic3d_Group> aGroup = aStruct->NewGroup();
      aGroup->SetGroupPrimitivesAspect(theAspect);
      aGroup->AddPrimitiveArray(theArray);
      aGroup->SetClosed(theIsClosed);
      aStruct->Display();
      Structures.push_back(aStruct);
      return aStruct;
    }
  };

  //! Looks down -Z at the origin, orthographic, one unit a pixel in a view of 240 pixels high.
  inline void LookDownZ(Viewer& theViewer, const Quantity_Color& theBackground = Quantity_Color(Quantity_NOC_BLACK))
  {
    const quorvane::handle<Graphic3d_Camera>& aCamera = theViewer.View->Camera();
    aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 500), gp_Pnt(0, 0, 0));
    aCamera->SetUp(gp_Dir(0, 1, 0));
    aCamera->SetScale(240.0);
    theViewer.View->SetBackgroundColor(theBackground);
  }

  //! A solid unlit fill aspect of a colour, with the transparency of its material.
  inline quorvane::handle<Graphic3d_AspectFillArea3d> UnlitAspect(const Quantity_Color& theColor, float theTransparency = 0.0f)
  {
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetInteriorColor(theColor);
    anAspect->SetShadingModel(Graphic3d_TOSM_UNLIT);
    anAspect->ChangeFrontMaterial().SetTransparency(theTransparency);
    return anAspect;
  }

  //! An axis-aligned square of side 2 x theHalf around (theCx, theCy) in the plane z = theZ, facing +Z.
  inline quorvane::handle<Graphic3d_ArrayOfTriangles> MakeSquare(double theHalf, double theZ = 0.0, double theCx = 0.0,
                                                                  double theCy = 0.0, bool theWithNormals = true)
  {
    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
      new Graphic3d_ArrayOfTriangles(4, 6, theWithNormals ? Graphic3d_ArrayFlags_VertexNormal : Graphic3d_ArrayFlags_None);
    const double aCorners[4][2] = { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } };
    for (const auto& aCorner : aCorners)
    {
      const gp_Pnt aPnt(theCx + aCorner[0] * theHalf, theCy + aCorner[1] * theHalf, theZ);
      if (theWithNormals)
        aTris->AddVertex(aPnt, gp_Dir(0, 0, 1));
      else
        aTris->AddVertex(aPnt);
    }
    aTris->AddEdges(1, 2, 3);
    aTris->AddEdges(1, 3, 4);
    return aTris;
  }

  //! A sphere of radius theRadius (waved by theBump along longitude and
  //! latitude), with outward normals.
  inline quorvane::handle<Graphic3d_ArrayOfTriangles> MakeSphere(double theRadius, const gp_Pnt& theCentre = gp_Pnt(0, 0, 0),
                                                                  double theBump = 0.0)
  {
    const int aNbU = 64, aNbV = 32;
    quorvane::handle<Graphic3d_ArrayOfTriangles> aTris =
      new Graphic3d_ArrayOfTriangles((aNbU + 1) * (aNbV + 1), aNbU * aNbV * 6, Graphic3d_ArrayFlags_VertexNormal);
    for (int aV = 0; aV <= aNbV; ++aV)
    {
      for (int aU = 0; aU <= aNbU; ++aU)
      {
        const double aLon = 2.0 * M_PI * aU / aNbU, aLat = -M_PI / 2 + M_PI * aV / aNbV;
        const gp_Dir aDir(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
        const double aRadius = theRadius * (1.0 + theBump * std::sin(6.0 * aLon) * std::cos(3.0 * aLat));
        aTris->AddVertex(gp_Pnt(theCentre.XYZ() + aDir.XYZ() * aRadius), aDir);
      }
    }
    for (int aV = 0; aV < aNbV; ++aV)
    {
      for (int aU = 0; aU < aNbU; ++aU)
      {
        const int a00 = 1 + aV * (aNbU + 1) + aU, a01 = a00 + 1, a10 = a00 + aNbU + 1, a11 = a10 + 1;
        aTris->AddEdges(a00, a01, a11);
        aTris->AddEdges(a00, a11, a10);
      }
    }
    return aTris;
  }

  //! The bytes of a pixel of an 8-bit image (column, row from the top): up to 4 channels.
  struct Rgba
  {
    int R = 0, G = 0, B = 0, A = 255;
  };

  inline Rgba PixelAt(const Image_PixMap& theImage, Standard_Integer theX, Standard_Integer theY)
  {
    Rgba aPix;
    const Standard_Byte* aRaw = theImage.RawValue(Standard_Size(theY), Standard_Size(theX));
    aPix.R = aRaw[0];
    aPix.G = aRaw[1];
    aPix.B = aRaw[2];
    if (theImage.Format() == Image_Format_RGBA)
      aPix.A = aRaw[3];
    return aPix;
  }

  //! The depth of a pixel of a depth dump.
  inline float DepthAt(const Image_PixMap& theImage, Standard_Integer theX, Standard_Integer theY)
  {
    return theImage.Value<float>(Standard_Size(theY), Standard_Size(theX));
  }

  //! The sRGB byte of a linear component, as the frame buffers encode it.
  inline int SrgbByte(Standard_Real theLinear)
  {
    const Standard_Real aClamped = theLinear < 0.0 ? 0.0 : (theLinear > 1.0 ? 1.0 : theLinear);
    return int(Quantity_Color::Convert_LinearRGB_To_sRGB(aClamped) * 255.0 + 0.5);
  }
}

#endif
