/*
 * Puts the front end's sink and the log behind one scan context, so that trees and single files
 * scanned between construction and Finish report to both.
 */
#include "scan/scan_run.h"

#include "folder_walk.h"

namespace velkoran {

ScanRun::ScanRun(const ScanContext& front_end, LogSettings& log_settings, TextFile& log_file)
    : log_(log_settings, log_file),
      sinks_(front_end.sink, log_),
      scan_{sinks_, front_end.pump, front_end.images, front_end.walk} {
    log_.Open();
}

void ScanRun::ScanTree(const std::string& start_folder) { ScanFolder(scan_, start_folder); }

void ScanRun::ScanFile(const std::string& file) { ScanImage(scan_, file); }

void ScanRun::Finish() { log_.Close(); }

}  // namespace velkoran
