#ifndef LazyProgressSentry_HeaderFile
#define LazyProgressSentry_HeaderFile

#include <Message_ProgressSentry.hxx>

//! Progress of a writer counted per written item but passed to the
//! indicator only every 2048 items, which is also when the user break is
//! asked for; once seen, the break is remembered.
class LazyProgressSentry
{
public:
  //! Items between two updates of the indicator.
  static constexpr int THE_THRESHOLD = 2048;

  LazyProgressSentry(const quorvane::handle<Message_ProgressIndicator>& theProgress, const char* theName,
                     const double theTotal);

  //! Counts one item; false once a user break has been seen.
  bool Next()
  {
    if (++myCounter >= THE_THRESHOLD)
      flush();
    return !myIsAborted;
  }

  //! True once a user break has been seen.
  bool IsAborted() const { return myIsAborted; }

  //! Asks the indicator now (not only at the next threshold); true on a break.
  bool UserBreak();

private:
  void flush();

private:
  Message_ProgressSentry myPSentry;
  int myCounter;
  bool myIsAborted;
};

#endif
