#include <OSD_Protection.hxx>

namespace
{
  // R, W, X of a single protection as the three Unix bits r, w, x.
  int toUnixBits(const OSD_SingleProtection thePriv)
  {
    return ((thePriv & OSD_R) != 0 ? 4 : 0) | ((thePriv & OSD_W) != 0 ? 2 : 0) | ((thePriv & OSD_X) != 0 ? 1 : 0);
  }

  OSD_SingleProtection fromUnixBits(const int theBits, const bool theToKeepDelete)
  {
    const int aPriv = ((theBits & 4) != 0 ? OSD_R : 0) | ((theBits & 2) != 0 ? OSD_W : 0)
                    | ((theBits & 1) != 0 ? OSD_X : 0) | (theToKeepDelete ? OSD_D : 0);
    return OSD_SingleProtection(aPriv);
  }
}

Standard_Integer OSD_Protection::Internal() const
{
  return (toUnixBits(myUser) << 6) | (toUnixBits(myGroup) << 3) | toUnixBits(myWorld);
}

void OSD_Protection::SetInternal(const Standard_Integer theMode)
{
  myUser = fromUnixBits((theMode >> 6) & 7, (myUser & OSD_D) != 0);
  myGroup = fromUnixBits((theMode >> 3) & 7, (myGroup & OSD_D) != 0);
  myWorld = fromUnixBits(theMode & 7, (myWorld & OSD_D) != 0);
}
