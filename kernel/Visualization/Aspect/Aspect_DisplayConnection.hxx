#ifndef Aspect_DisplayConnection_HeaderFile
#define Aspect_DisplayConnection_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>
#include <TCollection_AsciiString.hxx>

//! The display server a driver draws for. Drivers here create their
//! contexts through EGL without a window system, so a connection only names
//! the display; a null handle (or an empty name) means none.
class Aspect_DisplayConnection : public Standard_Transient
{
  QRV_DEFINE_RTTI(Aspect_DisplayConnection, Standard_Transient)
public:
  Aspect_DisplayConnection() {}
  explicit Aspect_DisplayConnection(const TCollection_AsciiString& theDisplayName) : myDisplayName(theDisplayName) {}

  const TCollection_AsciiString& DisplayName() const { return myDisplayName; }

private:
  TCollection_AsciiString myDisplayName;
};

#endif
