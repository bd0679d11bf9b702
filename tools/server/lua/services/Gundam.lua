local Gundam, GundamPiece = service("Gundam"), service("GundamPiece")

protocol.onInit(function(player, data) data.gundams, data.gundamPieces = lists.values(player.gundams), gear.fragments(player) end)

function Gundam.getGundams(player)
    return { gundams = lists.values(player.gundams) }
end

function GundamPiece.get(player)
    return { gundamPieces = gear.fragments(player) }
end
