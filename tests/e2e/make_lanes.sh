#!/usr/bin/env bash
# Makes the copies of the install folder that end-to-end tests run in side
# by side: usage make_lanes.sh INSTALL LANES COUNT makes LANES/1..COUNT.
# A copy is hard links, made in a moment, except what the programs write in
# place (their logs and the Output folder with the preferences), which would
# write through a link into the install folder and the other copies.
set -euo pipefail
install=$1
lanes=$2
count=$3
mkdir -p "$lanes"
for ((i = 1; i <= count; ++i)); do
  lane="$lanes/$i"
  rm -rf "$lane"
  cp -al "$install" "$lane"
  rm -f "$lane/Log.txt" "$lane/Data.txt" "$lane/Cycle Dump.txt" "$lane/MemoryLog.txt"
  if [ -d "$install/Output" ]; then
    rm -rf "$lane/Output"
    cp -a "$install/Output" "$lane/Output"
  fi
done
