#ifndef OSD_Protection_HeaderFile
#define OSD_Protection_HeaderFile

#include <OSD_SingleProtection.hxx>
#include <Standard_TypeDef.hxx>

//! Access rights of a file for the system, its owner, its group and the world.
//! On Unix the system rights are not stored; Delete maps to nothing.
class OSD_Protection
{
public:
  //! System and user RWXD, group and world RX (a file mode of 0755).
  OSD_Protection() : mySys(OSD_RWXD), myUser(OSD_RWXD), myGroup(OSD_RX), myWorld(OSD_RX) {}
  OSD_Protection(const OSD_SingleProtection theSystem, const OSD_SingleProtection theUser,
                 const OSD_SingleProtection theGroup, const OSD_SingleProtection theWorld)
  : mySys(theSystem), myUser(theUser), myGroup(theGroup), myWorld(theWorld) {}

  void Values(OSD_SingleProtection& theSystem, OSD_SingleProtection& theUser,
              OSD_SingleProtection& theGroup, OSD_SingleProtection& theWorld) const
  {
    theSystem = mySys;
    theUser = myUser;
    theGroup = myGroup;
    theWorld = myWorld;
  }
  void SetValues(const OSD_SingleProtection theSystem, const OSD_SingleProtection theUser,
                 const OSD_SingleProtection theGroup, const OSD_SingleProtection theWorld)
  {
    mySys = theSystem;
    myUser = theUser;
    myGroup = theGroup;
    myWorld = theWorld;
  }
  void SetSystem(const OSD_SingleProtection thePriv) { mySys = thePriv; }
  void SetUser(const OSD_SingleProtection thePriv) { myUser = thePriv; }
  void SetGroup(const OSD_SingleProtection thePriv) { myGroup = thePriv; }
  void SetWorld(const OSD_SingleProtection thePriv) { myWorld = thePriv; }
  OSD_SingleProtection System() const { return mySys; }
  OSD_SingleProtection User() const { return myUser; }
  OSD_SingleProtection Group() const { return myGroup; }
  OSD_SingleProtection World() const { return myWorld; }

  //! The Unix permission bits (rwx for user, group, others).
  Standard_EXPORT Standard_Integer Internal() const;
  //! Reads Unix permission bits.
  Standard_EXPORT void SetInternal(const Standard_Integer theMode);

private:
  OSD_SingleProtection mySys;
  OSD_SingleProtection myUser;
  OSD_SingleProtection myGroup;
  OSD_SingleProtection myWorld;
};

#endif
