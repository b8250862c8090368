#ifndef CmdNavigationAction_HeaderFile
#define CmdNavigationAction_HeaderFile

#include "CmdBase.h"

//! A navigation key of the view controller: thrust and speed changes, and
//! the text of the held navigation keys for QML.
class CmdNavigationAction : public CmdBase
{
  QRV_DEFINE_RTTI(CmdNavigationAction, CmdBase)
public:
  //! theNavCode: 111 interact ... 130 speed decrease (the kernel's navigation keys).
  CmdNavigationAction(CmdAppItem* theApp, unsigned theNavCode) : CmdBase(theApp), myNavCode(theNavCode) {}

  unsigned NavCode() const { return myNavCode; }

  //! Emits pressedKeysChanged with the translated names of the navigation
  //! actions held in the view controller's key set.
  static void sendKeyNames(CmdAppItem* theApp);

protected:
  //! 111 interact; 126/127 thrust +-0.1 (kept while |thrust| <= 1000, 0
  //! below 0.001, ignored in orthographic projection); 128 thrust 0; 129/130
  //! double and halve the walk speed in walk mode (0.1..48, 1.5 snapped) or
  //! the relative speed otherwise (0.00001..10, 0.1 snapped); these send the
  //! key names and return 0. Any other code: 1, nothing sent.
  int perform() override;

private:
  unsigned myNavCode;
};

#endif
