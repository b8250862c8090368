#ifndef Jt_FunctorBase_HeaderFile
#define Jt_FunctorBase_HeaderFile

#include <NCollection_Handle.hxx>

//! A task of the JT codecs (decoding one packet): one call performs it.
//! Tasks are held through shared handles so that a scheduler can queue them
//! without copying what they work on.
class Jt_FunctorBase
{
public:
  virtual ~Jt_FunctorBase() {}
  virtual void operator()() = 0;
};

typedef NCollection_Handle<Jt_FunctorBase> Jt_FunctorHandle;

#endif
