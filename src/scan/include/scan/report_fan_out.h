// Hands everything a scan reports to two sinks in turn: the first has the whole of each
// report before the second hears of it, and a failure in the first keeps it from the
// second.
#pragma once

#include "scan_seams.h"

namespace velkoran {

class ReportFanOut final : public ReportSink {
public:
    ReportFanOut(ReportSink& first, ReportSink& second) : first_(first), second_(second) {}

    void BlockReported(const ReportBlock& block) override {
        first_.BlockReported(block);
        second_.BlockReported(block);
    }
    void FolderEntered(const std::string& folder) override {
        first_.FolderEntered(folder);
        second_.FolderEntered(folder);
    }
    void ImagePassedOver(const std::string& path, const Failure& failure) override {
        first_.ImagePassedOver(path, failure);
        second_.ImagePassedOver(path, failure);
    }

private:
    ReportSink& first_;
    ReportSink& second_;
};

}  // namespace velkoran
