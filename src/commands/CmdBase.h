#ifndef CmdBase_HeaderFile
#define CmdBase_HeaderFile

#include <Standard_Transient.hxx>
#include <Standard_Type.hxx>

class CmdAppItem;

//! The base of every command: a command is bound to the application item
//! and runs its work once per Perform. Long-lived commands sit in the
//! item's command table (by `CmdId`); one-shot commands are made, performed
//! and dropped. A command keeps nothing between runs but its constructor
//! arguments.
class CmdBase : public Standard_Transient
{
  QRV_DEFINE_RTTI(CmdBase, Standard_Transient)
public:
  //! theApp (not owned) may be null for commands that need no item.
  explicit CmdBase(CmdAppItem* theApp) : myApp(theApp), myHotKeys{0, 0, 0} {}

  //! Runs perform() with the kernel's crash handler in place and the
  //! command's type name as the thread's crash context (a crash report names
  //! it). A Standard_Failure ends it with "Exception raised within <type
  //! name>\n[<message, or the failure's type name when empty>]" (fail) and
  //! 1; a std::exception likewise with its what(). Other throws reach the
  //! caller. Returns perform()'s result otherwise (0 success).
  int Perform();

  CmdAppItem* App() const { return myApp; }

  //! The command's hot keys (key codes with modifier flags; 0 none), set
  //! by the item when it binds them; theIndex 0..2, others give 0.
  unsigned HotKey(int theIndex) const { return theIndex >= 0 && theIndex < 3 ? myHotKeys[theIndex] : 0u; }
  void SetHotKeys(unsigned theKey1, unsigned theKey2, unsigned theKey3)
  {
    myHotKeys[0] = theKey1;
    myHotKeys[1] = theKey2;
    myHotKeys[2] = theKey3;
  }

protected:
  //! The command's work: 0 on success, 1 when it did nothing or failed.
  virtual int perform() = 0;

private:
  CmdAppItem* myApp;
  unsigned myHotKeys[3];
};

#endif
