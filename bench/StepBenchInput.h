// The STEP benchmarks' input: about 100 MB of renumbered copies of the body
// of nist_ctc_02_asme1_ap242-e2.stp in one file, written to $TMPDIR.
#ifndef ZELVORA_BENCH_STEP_BENCH_INPUT_H
#define ZELVORA_BENCH_STEP_BENCH_INPUT_H

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace StepBenchInput
{
  constexpr size_t THE_TARGET_BYTES = 100u << 20;

  inline std::string TempPath(const char* theName)
  {
    const char* aDir = std::getenv("TMPDIR");
    return std::string(aDir != nullptr ? aDir : "/tmp") + "/" + theName;
  }

  //! Adds theOffset to every "#n" outside strings.
  inline void AppendRenumbered(std::string& theOut, const std::string& theData, const unsigned long theOffset)
  {
    bool isInString = false;
    for (size_t anIndex = 0; anIndex < theData.size(); ++anIndex)
    {
      const char aChar = theData[anIndex];
      if (aChar == '\'')
        isInString = !isInString;
      if (isInString || aChar != '#')
      {
        theOut.push_back(aChar);
        continue;
      }
      size_t anEnd = anIndex + 1;
      unsigned long anId = 0;
      while (anEnd < theData.size() && theData[anEnd] >= '0' && theData[anEnd] <= '9')
        anId = anId * 10 + static_cast<unsigned long>(theData[anEnd++] - '0');
      theOut += '#';
      theOut += std::to_string(anId + theOffset);
      anIndex = anEnd - 1;
    }
  }

  //! Reads thePath in 1 MiB blocks and does nothing with the bytes: what
  //! the benchmarks are measured against. A checksum keeps the reads.
  inline size_t RawRead(const std::string& thePath)
  {
    std::vector<char> aBlock(1 << 20);
    std::ifstream aStream(thePath, std::ios::binary);
    size_t aSum = 0;
    while (aStream.read(aBlock.data(), static_cast<std::streamsize>(aBlock.size())) || aStream.gcount() > 0)
      aSum += static_cast<size_t>(aBlock[0]) + static_cast<size_t>(aStream.gcount());
    return aSum;
  }

  //! Writes at least theTargetBytes of copies to thePath; returns the size
  //! written (0 when the sample is missing).
  inline size_t Make(const std::string& thePath, const size_t theTargetBytes = THE_TARGET_BYTES)
  {
    std::ifstream aSample(std::string(ZELVORA_SAMPLES) + "/step/nist_ctc_02_asme1_ap242-e2.stp", std::ios::binary);
    const std::string aText((std::istreambuf_iterator<char>(aSample)), std::istreambuf_iterator<char>());
    const size_t aData = aText.find("DATA;");
    const size_t anEnd = aText.rfind("ENDSEC;");
    if (aData == std::string::npos || anEnd == std::string::npos || anEnd < aData)
      return 0;
    const std::string aHead = aText.substr(0, aData + 5);
    const std::string aBody = aText.substr(aData + 5, anEnd - aData - 5);
    std::string anOut = aHead;
    anOut.reserve(theTargetBytes + aText.size());
    for (unsigned long aCopy = 0; anOut.size() < theTargetBytes; ++aCopy)
      AppendRenumbered(anOut, aBody, aCopy * 10000000ul);
    anOut += "ENDSEC;\nEND-ISO-10303-21;\n";
    std::ofstream(thePath, std::ios::binary) << anOut;
    return anOut.size();
  }
}

#endif
