/*
 * Holds the one instance of each command and the ordered table through which the parser and the
 * help reach them.
 */
#include "CommandRegistry.hpp"

#include "CheckCommand.hpp"
#include "DownloadCommand.hpp"
#include "InfoCommand.hpp"
#include "PortsCommand.hpp"
#include "ReadoutCommand.hpp"
#include "SetCommand.hpp"
#include "SupportCommand.hpp"

namespace vexa::cli {
namespace {

// These objects live as long as the program, so pointers to them can be kept without ownership.
const ReadoutCommand kReadout;
const InfoCommand kInfo;
const SetCommand kSet;
const DownloadCommand kDownload;
const PortsCommand kPorts;
const CheckCommand kCheck;
const SupportCommand kSupport;

// The help lists them in this order.
const CliCommand* const kCommands[]{&kReadout, &kInfo, &kSet, &kDownload, &kPorts, &kCheck, &kSupport};

} // namespace

std::span<const CliCommand* const> RegisteredCommands() {
    return kCommands;
}

const CliCommand* FindCommand(std::string_view name) {
    // The match is exact, including case.
    for (const CliCommand* command : kCommands)
        if (command->Name() == name) return command;
    return nullptr;
}

} // namespace vexa::cli
