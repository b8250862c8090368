#ifndef OpenGl_TestViewer_HeaderFile
#define OpenGl_TestViewer_HeaderFile

// An off-screen OpenGL viewer for rendering tests: the driver's own EGL
// context, a viewer and a view of 320 x 240 pixels on a virtual window,
// dumps of its colour and depth, and a collector of the messages sent
// while it lives.

#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ArrayOfPrimitives.hxx>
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
